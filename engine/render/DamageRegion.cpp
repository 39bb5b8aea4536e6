#include "engine/render/DamageRegion.h"

#include <algorithm>
#include <cmath>

namespace engine {

PixelRect PixelRect::Joined(const PixelRect& o) const {
  if (Empty()) return o;
  if (o.Empty()) return *this;
  return {std::min(x0, o.x0), std::min(y0, o.y0), std::max(x1, o.x1), std::max(y1, o.y1)};
}

PixelRect PixelRect::Within(const PixelRect& o) const {
  return {std::max(x0, o.x0), std::max(y0, o.y0), std::min(x1, o.x1), std::min(y1, o.y1)};
}

namespace {
// Positions beyond any frame, held where whole pixels still fit an int.
constexpr float kFar = 1 << 24;
}  // namespace

// A pixel more on each side: SDL's filling may reach the pixel an edge ends in.
PixelRect PixelsTouched(Vec2 min, Vec2 max) {
  const auto lo = [](float v) { return int(std::floor(std::clamp(v, -kFar, kFar))) - 1; };
  const auto hi = [](float v) { return int(std::ceil(std::clamp(v, -kFar, kFar))) + 1; };
  return {lo(min.x), lo(min.y), hi(max.x), hi(max.y)};
}

void DamageRegion::Reset(Vec2i frame) {
  frame_ = frame;
  count_ = 0;
}

void DamageRegion::Add(PixelRect r) {
  r = r.Within({0, 0, frame_.x, frame_.y});
  if (r.Empty()) return;
  // Joining can make the rectangle meet others: until it meets none.
  for (size_t i = 0; i < count_;) {
    if (rects_[i].Overlaps(r)) {
      r = r.Joined(rects_[i]);
      rects_[i] = rects_[--count_];
      i = 0;
    } else {
      ++i;
    }
  }
  rects_[count_++] = r;
  if (count_ > kMaxRects) JoinClosestPair();
}

void DamageRegion::JoinClosestPair() {
  size_t bestA = 0, bestB = 1;
  long bestGrowth = -1;
  for (size_t a = 0; a < count_; ++a)
    for (size_t b = a + 1; b < count_; ++b) {
      const long growth = rects_[a].Joined(rects_[b]).Area() - rects_[a].Area() - rects_[b].Area();
      if (bestGrowth < 0 || growth < bestGrowth) bestGrowth = growth, bestA = a, bestB = b;
    }
  const PixelRect joined = rects_[bestA].Joined(rects_[bestB]);
  rects_[bestB] = rects_[--count_];
  rects_[bestA] = rects_[--count_];
  Add(joined);
}

long DamageRegion::Area() const {
  long area = 0;
  for (const PixelRect& r : *this) area += r.Area();
  return area;
}

}  // namespace engine
