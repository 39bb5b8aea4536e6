#pragma once
// Shows world objects inside a canvas: the sprites and particle effects below this
// element are drawn where it stands in the UI, pixelsPerUnit canvas units to a world unit,
// and the world pass leaves them out. A popup can so hold a bird's animated look, a
// fusion of two birds or a puff of smoke between its panel and its buttons, with the
// tweens, clips and effects the board uses, in the board's units.
#include <vector>

#include "engine/render/Renderer.h"
#include "engine/ui/Graphic.h"

namespace engine {

class CanvasWorldView : public Graphic, public IRendererHost {
 public:
  float pixelsPerUnit = 100;

  CanvasWorldView() { raycastTarget = false; }
  // The renderers below it, by sorting layer, then order, then as the hierarchy lists them.
  void DrawUi(RenderContext& ctx, const Affine2D& toScreen, const RectF& rect) override;

 private:
  std::vector<Renderer*> drawn_;  // reused: a steady frame allocates nothing
};

}  // namespace engine
