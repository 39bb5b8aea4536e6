#pragma once
// An axis-aligned rectangle by its upper-left and lower-right corners, and the drop-area
// overlap rule of the board, the sell area, the birds and the track.
#include "engine/core/Math.h"

namespace game {

struct ColliderPoint {
  engine::Vec3 LeftUp;
  engine::Vec3 RightDown;

  // This rectangle is the area, other the object; touching edges count as overlapping.
  bool Overlaps(const ColliderPoint& other) const {
    return RightDown.y <= other.LeftUp.y && RightDown.x >= other.LeftUp.x && LeftUp.x <= other.RightDown.x &&
           LeftUp.y >= other.RightDown.y;
  }
};

}  // namespace game
