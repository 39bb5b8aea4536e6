/*
 * Draws a tree of UI objects over the screen and finds the object under a screen point. Both walks
 * start from the same canvas rectangle and canvas-to-screen matrix, and each level derives a
 * child's rectangle and matrix from its parent's. Drawing goes parent first and children in order,
 * while hit testing goes through the children backwards, so the object drawn last is found first.
 * Enabling registers the canvas with the render and event systems, and disabling takes it out.
 */
#include "engine/ui/Canvas.h"

#include <algorithm>
#include <cmath>

#include "engine/input/EventSystem.h"
#include "engine/render/RenderSystem.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollList.h"

namespace engine {
namespace {

Vec2i Screen() {
  const RenderSystem* rs = RenderSystem::Current();
  // Without a render system the size equals the default reference resolution, which gives a scale
  // of 1.
  return rs ? rs->ScreenSize() : Vec2i{1080, 1920};
}

// Takes the extremes of all four corners because the matrix may turn the rectangle, and the
// canvas's y flip alone swaps top and bottom.
RectF ScreenBounds(const Affine2D& m, const RectF& r) {
  const Vec2 c[4] = {m.Apply({r.x, r.y}), m.Apply({r.x + r.w, r.y}), m.Apply({r.x + r.w, r.y + r.h}),
                     m.Apply({r.x, r.y + r.h})};
  float x0 = c[0].x, x1 = c[0].x, y0 = c[0].y, y1 = c[0].y;
  for (const Vec2& p : c)
    x0 = std::min(x0, p.x), x1 = std::max(x1, p.x), y0 = std::min(y0, p.y), y1 = std::max(y1, p.y);
  return {x0, y0, x1 - x0, y1 - y0};
}

RectF Intersect(const RectF& a, const RectF& b) {
  const float x0 = std::max(a.x, b.x), y0 = std::max(a.y, b.y);
  const float x1 = std::min(a.x + a.w, b.x + b.w), y1 = std::min(a.y + a.h, b.y + b.h);
  // Disjoint rectangles give an empty size, not a negative one: x spans 0..10 and 20..30 give 10 -
  // 20 = -10, held at 0.
  return {x0, y0, std::max(0.0f, x1 - x0), std::max(0.0f, y1 - y0)};
}

const ScrollList* Clipper(const SceneObject& o) {
  const ScrollList* s = o.GetComponent<ScrollList>();
  return s && s->clip && s->IsActiveAndEnabled() ? s : nullptr;
}

}  // namespace

float Canvas::ScaleFactor() const {
  const Vec2i s = Screen();
  const float w = std::log2(float(s.x) / referenceResolution.x);
  const float h = std::log2(float(s.y) / referenceResolution.y);
  // Blending the logarithms makes this a geometric mean: a 2160x1920 screen against 1080x1920 has
  // ratios 2 and 1, so match 0.5 gives 2^0.5, about 1.41.
  return std::pow(2.0f, Lerp(w, h, std::clamp(matchWidthOrHeight, 0.0f, 1.0f)));
}

RectF Canvas::CanvasRect() const {
  const Vec2i s = Screen();
  const float k = ScaleFactor();
  const float w = float(s.x) / k, h = float(s.y) / k;
  return {-w * 0.5f, -h * 0.5f, w, h};
}

Affine2D Canvas::CanvasToScreen() const {
  const Vec2i s = Screen();
  const float k = ScaleFactor();
  // The negative y scale turns y-up canvas units into y-down pixels: on a 1080x1920 screen at
  // scale 1, canvas y 960 lands on pixel row 0.
  return {k, 0, 0, -k, float(s.x) * 0.5f, float(s.y) * 0.5f};
}

void Canvas::OnEnable() {
  if (RenderSystem* rs = RenderSystem::Current()) rs->AddOverlay(*this);
  if (EventSystem* es = EventSystem::Current()) es->AddRaycaster(*this);
}

void Canvas::OnDisable() {
  if (RenderSystem* rs = RenderSystem::Current()) rs->RemoveOverlay(*this);
  if (EventSystem* es = EventSystem::Current()) es->RemoveRaycaster(*this);
}

void Canvas::DrawOverlay(RenderContext& ctx) {
  const RectF rect = CanvasRect();
  const Affine2D m = CanvasToScreen();
  SceneObject& o = Object();
  for (size_t i = 0; i < o.ComponentCount(); ++i)
    if (auto* g = dynamic_cast<Graphic*>(o.ComponentAt(i)); g && g->IsActiveAndEnabled()) g->DrawUi(ctx, m, rect);
  DrawChildren(ctx, o, m, rect, nullptr);
  ctx.SetClip(nullptr);
}

void Canvas::DrawChildren(RenderContext& ctx, SceneObject& o, const Affine2D& toScreen, const RectF& rect,
                          const RectF* clip) {
  for (size_t i = 0; i < o.ChildCount(); ++i) {
    SceneObject& child = *o.Child(i);
    if (!child.ActiveInHierarchy()) continue;
    const RectTransform* rt = child.GetComponent<RectTransform>();
    if (!rt) continue;
    const RectF r = rt->LocalRect(rect);
    const Affine2D m = toScreen * rt->LocalMatrix(rect);
    const CanvasGroup* group = child.GetComponent<CanvasGroup>();
    const bool layered = group && group->IsActiveAndEnabled() && group->alpha < 1;
    // Skips the whole subtree, and does so before BeginLayer so that each layer begun is also
    // ended.
    if (layered && group->alpha <= 0) continue;
    if (layered) ctx.BeginLayer();
    for (size_t k = 0; k < child.ComponentCount(); ++k)
      if (auto* g = dynamic_cast<Graphic*>(child.ComponentAt(k)); g && g->IsActiveAndEnabled()) g->DrawUi(ctx, m, r);
    if (Clipper(child)) {
      // The element's own graphics are already drawn under the outer clip; this narrower one, cut
      // to the outer, holds for its children.
      const RectF own = ScreenBounds(m, r);
      const RectF inner = clip ? Intersect(*clip, own) : own;
      ctx.SetClip(&inner);
      DrawChildren(ctx, child, m, r, &inner);
      // Back to the outer clip, or the next sibling would be cut to this list.
      ctx.SetClip(clip);
    } else {
      DrawChildren(ctx, child, m, r, clip);
    }
    if (layered) ctx.EndLayer(group->alpha);
  }
}

SceneObject* Canvas::RaycastUi(Vec2 screen) { return Hit(Object(), CanvasToScreen(), CanvasRect(), screen); }

SceneObject* Canvas::Hit(SceneObject& o, const Affine2D& toScreen, const RectF& rect, Vec2 screen) {
  if (!o.ActiveInHierarchy()) return nullptr;
  const bool inside = rect.Contains(toScreen.Inverse().Apply(screen));
  // A clipping list hides what lies outside it, so its children are not searched there; other
  // parents' children may stick out and still be hit.
  if (Clipper(o) && !inside) return nullptr;
  // Children are drawn over their parent: the last child first.
  for (size_t i = o.ChildCount(); i-- > 0;) {
    SceneObject& child = *o.Child(i);
    const RectTransform* rt = child.GetComponent<RectTransform>();
    if (!rt || !child.ActiveInHierarchy()) continue;
    if (SceneObject* hit = Hit(child, toScreen * rt->LocalMatrix(rect), rt->LocalRect(rect), screen)) return hit;
  }
  if (!inside) return nullptr;
  for (size_t k = 0; k < o.ComponentCount(); ++k)
    if (auto* g = dynamic_cast<Graphic*>(o.ComponentAt(k)); g && g->IsActiveAndEnabled() && g->raycastTarget) return &o;
  return nullptr;
}

}  // namespace engine
