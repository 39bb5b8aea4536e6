#pragma once
#include <string>

#include "engine/render/TextLayout.h"
#include "engine/ui/Graphic.h"

namespace engine {

// Text in a UI rectangle. With wrap the lines break at the rectangle's width; the block
// is aligned inside the rectangle by the style's alignment. With bestFit a text too large
// for the rectangle is drawn smaller, down to half its size, so a long translation of a
// title still fits. Not a hit target by default.
class Label : public Graphic {
 public:
  Label() { raycastTarget = false; }
  std::string text;
  TextStyle style;  // style.color is ignored: the label's colour is used
  bool wrap = true;
  bool bestFit = false;

  // Every label's text size is multiplied by this (a player's larger text). A label that
  // would no longer fit its rectangle so is drawn smaller again, down to its own size, so
  // a layout that fits at 1 still fits.
  static float TextScale() { return textScale_; }
  static void SetTextScale(float scale) { textScale_ = scale; }

  void DrawUi(RenderContext& ctx, const Affine2D& toScreen, const RectF& rect) override;
  // Lays the text out for the current rectangle without drawing (for measuring).
  const TextLayout& Layout(IRenderBackend& backend, float width);
  // The text size drawn in a rectangle of that size (style.size unless bestFit shrinks it).
  float FittedSize(IRenderBackend& backend, Vec2 rect);

 private:
  static inline float textScale_ = 1;
  // The style's size under the text scale.
  float ScaledSize() const { return style.size * textScale_; }
  // Whether the size may shrink: always with bestFit, and under a larger text scale.
  bool Fits() const { return bestFit || textScale_ > 1; }
  TextLayout layout_;
  // What the fitted size was found for: it is searched again only when one changes.
  std::string fitText_;
  TextStyle fitStyle_;
  Vec2 fitRect_;
  float fitSize_ = 0;
  bool fitValid_ = false;
};

}  // namespace engine
