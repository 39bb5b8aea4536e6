/*
 * Checks the board's places for a given level: how many there are, where they stand and how large
 * they are drawn. One test compares chosen places with a table of expected values, the other looks
 * for overlaps on whole boards.
 */
#include <gtest/gtest.h>

#include <tuple>
#include <vector>

#include "game/board/PlaceLayout.h"

namespace {

using game::PlaceLayout;

struct Row {
  int level;
  int places;
  std::vector<std::tuple<int, float, float, float>> spots;  // index, x, y, scale (0: the template's)
};

// Places keep their index as the board grows, so an index does not follow the order on screen. At
// level 8 place 7 is at x 1.5 in the row y = 2; at level 9 it moves to 0 and shrinks to 0.65, and
// the new place 11 takes the right end. Level 40 has the same 15 places as level 12.
TEST(PlaceLayoutTest, PlaceCountsAndPositionsPerLevel) {
  const Row rows[] = {
      {1, 4, {{0, -1.5f, -2, 0}, {1, 1.5f, -2, 0}, {2, -1.5f, 2, 0}, {3, 1.5f, 2, 0}}},
      {2, 5, {{0, -1.75f, -3.1f, 1}, {3, 1.75f, 0, 1}, {4, 0, 3.1f, 1}}},
      {3, 6, {{4, -1.75f, 3.1f, 1}, {5, 1.75f, 3.1f, 1}}},
      {4, 7, {{0, -1.5f, -4, 0.9f}, {3, 1.5f, -1.5f, 0.9f}, {5, 1.5f, 1, 0.9f}, {6, 0, 3.5f, 0.9f}}},
      {5, 8, {{6, -1.5f, 3.5f, 0.9f}, {7, 1.5f, 3.5f, 0.9f}}},
      {6, 9, {{2, -1.5f, -2, 0.8f}, {7, 1.5f, 2, 0.8f}, {8, 0, 4, 0.8f}}},
      {7, 10, {{8, -1.5f, 4, 0.8f}, {9, 1.5f, 4, 0.8f}}},
      {8, 11, {{7, 1.5f, 2, 0.8f}, {8, -2, 4, 0.65f}, {9, 0, 4, 0.65f}, {10, 2, 4, 0.65f}}},
      {9, 12, {{6, -2, 2, 0.65f}, {7, 0, 2, 0.65f}, {11, 2, 2, 0.65f}, {5, 1.5f, 0, 0.8f}}},
      {11, 14, {{2, -2, -2, 0.65f}, {13, 2, -2, 0.65f}, {0, -1.5f, -4, 0.8f}}},
      {12, 15, {{0, -2, -4, 0.65f}, {1, 0, -4, 0.65f}, {14, 2, -4, 0.65f}}},
      {40, 15, {{9, 0, 4, 0.65f}}},
  };
  for (const Row& row : rows) {
    const auto board = PlaceLayout::Board(row.level);
    // Stops here on a wrong count, since the loop below indexes the board by the row's places.
    ASSERT_EQ(int(board.size()), row.places) << "level " << row.level;
    EXPECT_EQ(PlaceLayout::PlaceCount(row.level), row.places);
    for (const auto& [i, x, y, scale] : row.spots) {
      const auto& spot = board[size_t(i)];
      EXPECT_FLOAT_EQ(spot.position.x, x) << "level " << row.level << " place " << i;
      EXPECT_FLOAT_EQ(spot.position.y, y) << "level " << row.level << " place " << i;
      EXPECT_FLOAT_EQ(spot.scale.value_or(0), scale) << "level " << row.level << " place " << i;
    }
  }
}

TEST(PlaceLayoutTest, NoTwoPlacesOfABoardShareASpot) {
  // Goes one level past 12, where the count has reached 15.
  for (int level = 1; level <= 13; ++level) {
    const auto board = PlaceLayout::Board(level);
    for (size_t a = 0; a < board.size(); ++a)
      for (size_t b = a + 1; b < board.size(); ++b)
        EXPECT_FALSE(board[a].position == board[b].position) << "level " << level << ": " << a << " and " << b;
  }
}

}  // namespace
