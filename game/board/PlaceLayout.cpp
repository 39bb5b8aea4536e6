/*
 * Computes where each place stands and how large it is, from the level or from a count derived
 * from it. The functions keep no state and touch no scene objects, so Board can give a whole
 * level's layout without building one. Indexes run from the bottom row up, left before right,
 * except for the third column from level 8 on.
 */
#include "game/board/PlaceLayout.h"

#include <algorithm>

namespace game {

PlaceSpot PlaceLayout::Lv1(int i) { return {{-1.5f + SpaceX * float(i % 2), -2 + SpaceY * float(i / 2), 0}, {}}; }

const PlaceLayout::Lv2_7Row& PlaceLayout::Lv2_7Parameters(int c) {
  // Rows come in equal pairs because an odd c and the next even one fill the same number of rows:
  // 5 and 6 places need three, 9 and 10 need five.
  static const Lv2_7Row kRows[6] = {
      {{-1.75f, -3.1f}, {3.5f, 3.1f}, 1.0f}, {{-1.75f, -3.1f}, {3.5f, 3.1f}, 1.0f},
      {{-1.5f, -4.0f}, {3.0f, 2.5f}, 0.9f},  {{-1.5f, -4.0f}, {3.0f, 2.5f}, 0.9f},
      {{-1.5f, -4.0f}, {3.0f, 2.0f}, 0.8f},  {{-1.5f, -4.0f}, {3.0f, 2.0f}, 0.8f},
  };
  return kRows[std::clamp(c, 1, 6) - 1];
}

PlaceSpot PlaceLayout::Lv2_7(int c, int i, int n) {
  const Lv2_7Row& row = Lv2_7Parameters(c);
  const bool aloneOnTop = i == n - 1 && c % 2 == 1;
  const float x = aloneOnTop ? 0 : row.start.x + row.space.x * float(i % 2);
  const float y = row.start.y + row.space.y * float(i / 2);
  return {{x, y, 0}, row.scale};
}

std::vector<PlaceSpot> PlaceLayout::Lv8More(int c) {
  const int n = c + 10;
  std::vector<PlaceSpot> spots(static_cast<size_t>(n));
  for (int i = 0; i < 10; ++i) spots[size_t(i)] = {{-1.5f + 3 * float(i % 2), -4 + 2 * float(i / 2), 0}, 0.8f};
  // The extra places form a right-hand column filled from the top: place 10 at y = 4, place 14 at
  // y = -4.
  for (int i = 10; i < n; ++i) spots[size_t(i)] = {{2, 4 - 2 * float(i - 10), 0}, 0.65f};
  // Squeezes the top c pairs to make room for that column. With c = 1, places 8 and 9 move to x =
  // -2 and 0 beside place 10 at x = 2. c must not exceed 5, or j would fall below 0.
  for (int j = 9; j >= 10 - 2 * c; --j) {
    spots[size_t(j)].position.x = j % 2 == 1 ? 0.0f : -2.0f;
    spots[size_t(j)].scale = 0.65f;
  }
  return spots;
}

int PlaceLayout::PlaceCount(int level) {
  if (level == 1) return 4;
  if (level >= 2 && level <= 7) return level + 3;
  return Lv8AddPlaceCount(std::max(level, 8)) + 10;
}

std::vector<PlaceSpot> PlaceLayout::Board(int level) {
  std::vector<PlaceSpot> spots;
  if (level == 1) {
    for (int i = 0; i < 4; ++i) spots.push_back(Lv1(i));
  } else if (level >= 2 && level <= 7) {
    const int n = level + 3;
    for (int i = 0; i < n; ++i) spots.push_back(Lv2_7(level - 1, i, n));
  } else {
    // Levels below 1 use this strategy too, as the rule says, with its smallest board.
    spots = Lv8More(level < 1 ? 1 : Lv8AddPlaceCount(level));
  }
  return spots;
}

}  // namespace game
