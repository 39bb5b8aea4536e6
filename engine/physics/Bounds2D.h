#pragma once
// Axis-aligned bounds in world units and the overlap rule of drop areas: touching edges
// count as overlapping.
#include "engine/core/Math.h"

namespace engine {

struct Bounds2D {
  Vec2 center;
  Vec2 extents;  // half size
  Vec2 Min() const { return center - extents; }
  Vec2 Max() const { return center + extents; }
  bool Contains(Vec2 p) const {
    return p.x >= center.x - extents.x && p.x <= center.x + extents.x && p.y >= center.y - extents.y &&
           p.y <= center.y + extents.y;
  }
};

inline bool Overlaps(const Bounds2D& a, const Bounds2D& b) {
  return a.Min().x <= b.Max().x && a.Max().x >= b.Min().x && a.Min().y <= b.Max().y && a.Max().y >= b.Min().y;
}

}  // namespace engine
