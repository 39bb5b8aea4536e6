#include "game/track/FieldMargin.h"

#include <algorithm>
#include <cmath>

namespace game {

// In screen space: one quad a band, as wide as the screen and cut to its height, so no
// triangle is ever much larger than the screen.
void FieldMargin::Draw(engine::RenderContext& ctx) {
  const engine::Affine2D toObject = ctx.objectToScreen.Inverse();
  const float screenH = float(ctx.screen.y), screenW = float(ctx.screen.x);
  const float yTop = toObject.Apply({0, 0}).y, yBottom = toObject.Apply({0, screenH}).y;
  const int first = static_cast<int>(std::floor((FieldTop - std::max(yTop, yBottom)) / BandHeight));
  const int last = static_cast<int>(std::floor((FieldTop - std::min(yTop, yBottom)) / BandHeight));
  if (last < first) return;
  const engine::RenderContext::Room room = ctx.Append(&ctx.White(), (last - first + 1) * 4, (last - first + 1) * 6);
  engine::Vertex* v = room.vertices;
  int* idx = room.indices;
  for (int k = first; k <= last; ++k) {
    const float y0 = std::clamp(ctx.objectToScreen.Apply({0, FieldTop - BandHeight * float(k)}).y, 0.0f, screenH);
    const float y1 = std::clamp(ctx.objectToScreen.Apply({0, FieldTop - BandHeight * float(k + 1)}).y, 0.0f, screenH);
    const engine::Color c = (k % 2 == 0) ? light : dark;
    const int base = room.base + (k - first) * 4;
    *v++ = {{0, y0}, c, {0.5f, 0.5f}};
    *v++ = {{screenW, y0}, c, {0.5f, 0.5f}};
    *v++ = {{screenW, y1}, c, {0.5f, 0.5f}};
    *v++ = {{0, y1}, c, {0.5f, 0.5f}};
    for (int i : {0, 1, 2, 0, 2, 3}) *idx++ = base + i;
  }
}

}  // namespace game
