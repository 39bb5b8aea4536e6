#pragma once
// What a lap pays and what the track earns per second: the bird's table profit, times
// the full-track bonus, the decorations, 8, and the five-fold profit boost.
#include <vector>

#include "game/core/BigFloat.h"

namespace game {

struct ProfitFactors {
  bool fullTrackBonus = false;  // every run place filled (and more than one)
  int featureDeco = 0;          // the decorations the player has
  bool profit5X = false;
  bool speedUp = false;  // doubles the laps, so it counts in the rate only
};

struct Runner {
  BigFloat profit;  // the bird's table profit per lap
  float speed;      // the bird's speed factor
};

class LapProfit {
 public:
  // 1 + 0.1 for each of the seven decorations owned, summed in single precision.
  static BigFloat DecorationFactor(int featureDeco);
  // The money one lap pays, rounded.
  static BigFloat Lap(const BigFloat& birdProfit, const ProfitFactors& f);
  // Money per second for the HUD: each runner's profit over its lap estimate of 10 / speed
  // seconds, at least 1, then the factors; 0 with no runners.
  static BigFloat IncomeRate(const std::vector<Runner>& runners, const ProfitFactors& f);
};

}  // namespace game
