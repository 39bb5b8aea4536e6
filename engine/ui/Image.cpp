/*
 * Draws one quad or one 9-sliced sprite over the given rectangle, corners mapped to the screen by
 * m. Without a sprite it uses the white texture and returns early; otherwise the rectangle may be
 * narrowed to the sprite's proportions before type picks the drawing. Zero alpha draws nothing.
 */
#include "engine/ui/Image.h"

#include <algorithm>

namespace engine {

void Image::DrawUi(RenderContext& ctx, const Affine2D& m, const RectF& rect) {
  const Color c = DrawColor();
  if (c.a <= 0) return;
  RectF r = rect;
  if (!sprite) {
    const float w = type == Type::Filled ? r.w * std::clamp(fillAmount, 0.0f, 1.0f) : r.w;
    const Vec2 corners[4] = {m.Apply({r.x, r.y}), m.Apply({r.x + w, r.y}), m.Apply({r.x + w, r.y + r.h}),
                             m.Apply({r.x, r.y + r.h})};
    ctx.Quad(&ctx.White(), corners, {0, 0, 4, 4}, c);
    return;
  }
  const Sprite& s = *sprite;
  // Fits the sprite inside and centres it: a square sprite in a 200 by 100 rectangle gets w = 100
  // and moves right by 50. The height checks keep both divisions off zero.
  if (preserveAspect && type == Type::Simple && s.rect.h > 0 && r.h > 0) {
    const float aspect = s.rect.w / s.rect.h;
    if (r.w / r.h > aspect) {
      const float w = r.h * aspect;
      r.x += (r.w - w) * 0.5f, r.w = w;
    } else {
      const float h = r.w / aspect;
      r.y += (r.h - h) * 0.5f, r.h = h;
    }
  }
  switch (type) {
    case Type::Simple: {
      const Vec2 corners[4] = {m.Apply({r.x, r.y}), m.Apply({r.x + r.w, r.y}), m.Apply({r.x + r.w, r.y + r.h}),
                               m.Apply({r.x, r.y + r.h})};
      ctx.Quad(s.texture.get(), corners, s.rect, c);
      break;
    }
    case Type::Filled: {
      const float f = std::clamp(fillAmount, 0.0f, 1.0f);
      if (f <= 0) break;
      const float w = r.w * f;
      const Vec2 corners[4] = {m.Apply({r.x, r.y}), m.Apply({r.x + w, r.y}), m.Apply({r.x + w, r.y + r.h}),
                               m.Apply({r.x, r.y + r.h})};
      // The source is cut by the same f as the quad, so the picture is uncovered, not squeezed: at
      // 0.25 its left quarter shows.
      ctx.Quad(s.texture.get(), corners, {s.rect.x, s.rect.y, s.rect.w * f, s.rect.h}, c);
      break;
    }
    case Type::Sliced: {
      // One canvas unit per sprite pixel: the sprite's own units are pixels / ppu.
      const float ppu = s.pixelsPerUnit;
      // The matrix scales by ppu and the size is divided by it, so the result still spans r.
      const Affine2D toUnits = m * Affine2D{ppu, 0, 0, ppu, r.x + s.pivot.x * r.w, r.y + s.pivot.y * r.h};
      ctx.SlicedSprite(s, toUnits, {r.w / ppu, r.h / ppu}, c);
      break;
    }
  }
}

}  // namespace engine
