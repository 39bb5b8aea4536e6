#include "engine/ui/Label.h"

#include <algorithm>

#include "engine/render/RenderSystem.h"
#include "engine/render/TextRenderer.h"

namespace engine {

const TextLayout& Label::Layout(IRenderBackend& backend, float width) {
  TextStyle s = style;
  s.maxWidth = wrap ? width : 0;
  s.size = Fits() && fitValid_ ? fitSize_ : ScaledSize();
  // The label's colour is the base of untagged text; its alpha is applied when drawing,
  // so a fade does not lay the text out again.
  s.color = {color.r, color.g, color.b, 1};
  layout_.Update(text, s, backend);
  return layout_;
}

float Label::FittedSize(IRenderBackend& backend, Vec2 rect) {
  if (!Fits()) {
    fitValid_ = false;
    return style.size;
  }
  // The scaled size is part of the style the fit was searched for.
  TextStyle scaled = style;
  scaled.size = ScaledSize();
  if (fitValid_ && fitText_ == text && fitStyle_ == scaled && fitRect_ == rect) return fitSize_;
  // A label without bestFit only gives back what the larger text added.
  const float floor = bestFit ? scaled.size * 0.5f : style.size;
  fitSize_ = scaled.size;
  fitValid_ = true;
  // Shrinks by steps of 6 %: a few layouts, once per new text or rectangle.
  for (;;) {
    const Vec2 need = Layout(backend, rect.x).Size();
    if ((need.x <= rect.x + 0.5f && need.y <= rect.y + 0.5f) || fitSize_ <= floor) break;
    fitSize_ = std::max(floor, fitSize_ * 0.94f);
  }
  fitText_ = text;
  fitStyle_ = scaled;
  fitRect_ = rect;
  return fitSize_;
}

void Label::DrawUi(RenderContext& ctx, const Affine2D& m, const RectF& r) {
  FittedSize(ctx.Backend(), {r.w, r.h});
  const TextLayout& layout = Layout(ctx.Backend(), r.w);
  const Vec2 size = layout.Size();
  const float x = style.align == TextAlign::Left     ? r.x
                  : style.align == TextAlign::Center ? r.x + (r.w - size.x) * 0.5f
                                                     : r.x + r.w - size.x;
  const float top = style.valign == TextVAlign::Top      ? r.y + r.h
                    : style.valign == TextVAlign::Middle ? r.y + (r.h + size.y) * 0.5f
                                                         : r.y + size.y;
  // Layout units run down from the block's top-left corner; canvas units run up.
  DrawTextLayout(ctx, layout, m * Affine2D{1, 0, 0, -1, x, top}, stateTint * Color{1, 1, 1, color.a});
}

}  // namespace engine
