#include "engine/ui/CanvasWorldView.h"

#include <cmath>

#include "engine/core/InsertionSort.h"
#include "engine/scene/SceneObject.h"

namespace engine {

void CanvasWorldView::DrawUi(RenderContext& ctx, const Affine2D& toScreen, const RectF&) {
  const Affine2D hostWorld = Object().WorldMatrix();
  // An element scaled to nothing (a popup before its scale-in) shows nothing, and its
  // world matrix has no inverse.
  if (std::fabs(hostWorld.a * hostWorld.d - hostWorld.b * hostWorld.c) < 1e-12f) return;
  drawn_.clear();
  Object().GetComponentsInChildren(drawn_);
  std::erase_if(drawn_, [](const Renderer* r) { return !r->IsActiveAndEnabled(); });
  InsertionSort(drawn_, [](const Renderer* a, const Renderer* b) {
    if (a->sortingLayer != b->sortingLayer) return a->sortingLayer < b->sortingLayer;
    return a->orderInLayer < b->orderInLayer;
  });
  // World positions below the host are read relative to it: a particle born in the
  // world of the host's object stays where it was born in the host's picture.
  const Affine2D saved = ctx.worldToScreen;
  ctx.worldToScreen = toScreen * Affine2D::Scale({pixelsPerUnit, pixelsPerUnit}) * hostWorld.Inverse();
  for (Renderer* r : drawn_) {
    ctx.objectToScreen = ctx.worldToScreen * r->Object().WorldMatrix();
    r->Draw(ctx);
  }
  ctx.worldToScreen = saved;
}

}  // namespace engine
