/*
 * Draws the loop as two flat strips of triangles, the wider edge strip first so that the narrower
 * one painted over it leaves a rim of 0.08 on each side. Each strip steps along the centre line
 * and pushes every point out both ways along its normal.
 */
#include "game/track/TrackLook.h"

#include <cmath>

namespace game {
namespace {

// A point on the centre line of the loop (centred on the origin) at arc parameter t in
// [0, 4): 0–1 right straight up, 1–2 upper semicircle, 2–3 left straight down, 3–4 lower.
engine::Vec2 LoopPoint(float t, float inset, engine::Vec2& normal) {
  const float r = TrackPlanner::MINOR_AXIS + inset, e = TrackPlanner::LINEAR_ECC;
  constexpr float kPi = 3.14159265f;
  if (t < 1) return normal = {1, 0}, engine::Vec2{r, -e + 2 * e * t};
  if (t < 2) {
    const float a = (t - 1) * kPi;
    normal = {std::cos(a), std::sin(a)};
    return {r * std::cos(a), e + r * std::sin(a)};
  }
  if (t < 3) return normal = {-1, 0}, engine::Vec2{-r, e - 2 * e * (t - 2)};
  const float a = kPi + (t - 3) * kPi;
  normal = {std::cos(a), std::sin(a)};
  return {r * std::cos(a), -e + r * std::sin(a)};
}

}  // namespace

void TrackLook::Ribbon(engine::RenderContext& ctx, float half, engine::Color c) {
  constexpr int kSegments = 96;
  const engine::RenderContext::Room room = ctx.Append(&ctx.White(), (kSegments + 1) * 2, kSegments * 6);
  engine::Vertex* v = room.vertices;
  int* idx = room.indices;
  for (int i = 0; i <= kSegments; ++i) {
    engine::Vec2 n;
    // The modulo sends the last pair, i = 96, back to t = 0, so the strip closes exactly on its
    // first points. In between, i = 24 gives t = 1, where the upper bend begins.
    const engine::Vec2 p = LoopPoint(4.0f * float(i % kSegments) / kSegments, 0, n);
    *v++ = {ctx.objectToScreen.Apply(p + n * half), c, {0.5f, 0.5f}};
    *v++ = {ctx.objectToScreen.Apply(p - n * half), c, {0.5f, 0.5f}};
    if (i > 0) {
      const int b = room.base + (i - 1) * 2;
      for (int k : {b, b + 1, b + 2, b + 1, b + 3, b + 2}) *idx++ = k;
    }
  }
}

void TrackLook::Draw(engine::RenderContext& ctx) {
  Ribbon(ctx, width * 0.5f + 0.08f, edge);
  Ribbon(ctx, width * 0.5f, color);
}

}  // namespace game
