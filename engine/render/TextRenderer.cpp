#include "engine/render/TextRenderer.h"

#include "engine/scene/SceneObject.h"

namespace engine {

void DrawTextLayout(RenderContext& ctx, const TextLayout& layout, const Affine2D& m, Color tint) {
  for (const TextPiece& p : layout.Pieces()) {
    const RectF& r = p.rect;
    const Vec2 corners[4] = {m.Apply({r.x, r.y + r.h}), m.Apply({r.x + r.w, r.y + r.h}), m.Apply({r.x + r.w, r.y}),
                             m.Apply({r.x, r.y})};
    if (p.sprite) {
      ctx.Quad(p.sprite->texture.get(), corners, p.sprite->rect, p.color * tint);
    } else if (p.texture) {
      ctx.Quad(p.texture.get(), corners, {0, 0, float(p.texture->Width()), float(p.texture->Height())}, p.color * tint);
    }
  }
}

// The layout is made at full alpha and the alpha is applied as a tint, so a text that
// fades is not laid out again every frame.
void TextRenderer::Draw(RenderContext& ctx) {
  layoutStyle_ = style;
  layoutStyle_.color.a = 1;
  layout_.Update(text, layoutStyle_, ctx.Backend());
  const Vec2 size = layout_.Size();
  const float ax = style.align == TextAlign::Left ? 0 : style.align == TextAlign::Center ? 0.5f : 1;
  const float ay = style.valign == TextVAlign::Top ? 0 : style.valign == TextVAlign::Middle ? 0.5f : 1;
  // Layout units are pixels with y down; world units have y up.
  const float k = 1.0f / pixelsPerUnit;
  const Affine2D toLocal{k, 0, 0, -k, -ax * size.x * k, ay * size.y * k};
  DrawTextLayout(ctx, layout_, ctx.objectToScreen * toLocal, Color{1, 1, 1, style.color.a});
}

}  // namespace engine
