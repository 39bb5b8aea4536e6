#pragma once
#include <string>

#include "engine/render/TextLayout.h"
#include "engine/ui/Graphic.h"

namespace engine {

// Text in a UI rectangle. With wrap the lines break at the rectangle's width; the block
// is aligned inside the rectangle by the style's alignment. Not a hit target by default.
class Label : public Graphic {
 public:
  Label() { raycastTarget = false; }
  std::string text;
  TextStyle style;  // style.color is ignored: the label's colour is used
  bool wrap = true;

  void DrawUi(RenderContext& ctx, const Affine2D& toScreen, const RectF& rect) override;
  // Lays the text out for the current rectangle without drawing (for measuring).
  const TextLayout& Layout(IRenderBackend& backend, float width);

 private:
  TextLayout layout_;
};

}  // namespace engine
