#pragma once
// Where the board's places stand at each level: 4 places at level 1, one more per level
// up to 15 from level 12. The three layouts below are the rules the growth strategies
// apply; positions are local to the board, in world units.
#include <optional>
#include <vector>

#include "engine/core/Math.h"

namespace game {

struct PlaceSpot {
  engine::Vec3 position;
  std::optional<float> scale;  // none: the place keeps its template's scale
};

class PlaceLayout {
 public:
  // Level 1: a 2 x 2 grid.
  static constexpr float SpaceX = 3, SpaceY = 4;
  static PlaceSpot Lv1(int i);

  // Levels 2 to 7 (c = level - 1): rows of two from the bottom up; with c odd the last
  // of n places sits alone in the middle of the top row.
  struct Lv2_7Row {
    engine::Vec2 start, space;
    float scale;
  };
  static const Lv2_7Row& Lv2_7Parameters(int c);
  static PlaceSpot Lv2_7(int c, int i, int n);

  // Level 8 and above (c = 1 … 5): ten places in five rows of two, the top c rows turned
  // into rows of three.
  static std::vector<PlaceSpot> Lv8More(int c);

  static int Lv8AddPlaceCount(int level) { return level < 12 ? level - 7 : 5; }
  static int PlaceCount(int level);
  // The whole board of that level.
  static std::vector<PlaceSpot> Board(int level);
};

}  // namespace game
