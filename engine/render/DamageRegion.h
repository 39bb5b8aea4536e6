#pragma once
// The parts of a frame that changed since the frame before, as a few rectangles of whole
// pixels inside the frame. A rectangle added over one already there is joined with it;
// past kMaxRects the two whose joining adds the least area are joined, so drawing the
// region stays a few passes however many small things moved.
#include <array>
#include <cstddef>

#include "engine/core/Math.h"

namespace engine {

// [x0, x1) x [y0, y1), in pixels.
struct PixelRect {
  int x0 = 0, y0 = 0, x1 = 0, y1 = 0;
  bool Empty() const { return x1 <= x0 || y1 <= y0; }
  long Area() const { return Empty() ? 0 : long(x1 - x0) * long(y1 - y0); }
  bool Overlaps(const PixelRect& o) const { return x0 < o.x1 && o.x0 < x1 && y0 < o.y1 && o.y0 < y1; }
  PixelRect Joined(const PixelRect& o) const;
  PixelRect Within(const PixelRect& o) const;
  bool operator==(const PixelRect&) const = default;
};

// The whole pixels a rectangle of screen positions touches.
PixelRect PixelsTouched(Vec2 min, Vec2 max);

class DamageRegion {
 public:
  static constexpr size_t kMaxRects = 12;

  // Empties the region and sets the frame it lies in.
  void Reset(Vec2i frame);
  void Add(PixelRect r);
  // The whole frame.
  void AddAll() { Add({0, 0, frame_.x, frame_.y}); }
  const PixelRect* begin() const { return rects_.data(); }
  const PixelRect* end() const { return rects_.data() + count_; }
  size_t Size() const { return count_; }
  long Area() const;

 private:
  void JoinClosestPair();
  Vec2i frame_;
  std::array<PixelRect, kMaxRects + 1> rects_{};
  size_t count_ = 0;
};

}  // namespace engine
