#include "game/track/LapProfit.h"

#include <array>
#include <bit>

#include "game/save/PlayerData.h"

namespace game {
namespace {

constexpr int kDecorations = TrackLand | BirdHome | Waterfall | Shed | Rafflesia | Forest | Fence;
constexpr int kDecorationCount = 7;

// The factors of every lap, made once: each from its float through its seven-digit text.
const BigFloat& FullTrackBonus() {
  static const BigFloat bonus = BigFloat::Parse(1.1f);
  return bonus;
}
const BigFloat kLapMultiplier(8);
const BigFloat kProfit5X(5);
const BigFloat kSpeedUp(2);
const BigFloat kAtLeastOne(1);

// 1 + 0.1 for each decoration owned, summed in single precision as the rule is written:
// the sum depends only on how many, so the eight values are made once.
const BigFloat& DecorationFactorOf(int owned) {
  static const std::array<BigFloat, kDecorationCount + 1> factors = [] {
    std::array<BigFloat, kDecorationCount + 1> made;
    float d = 1;
    for (int count = 0; count <= kDecorationCount; ++count, d += 0.1f) made[size_t(count)] = BigFloat::Parse(d);
    return made;
  }();
  return factors[size_t(owned)];
}

// What a lap multiplies the table profit by: the full-track bonus, the decorations, 8 and
// the five-fold boost in one exact product, made once for each of the 32 combinations.
// Exact products do not depend on their grouping, so one multiplication gives the same pay
// as four.
constexpr size_t kLapFactorCount = size_t{2} * (kDecorationCount + 1) * 2;
size_t LapFactorIndex(bool fullTrackBonus, int decorationsOwned, bool profit5X) {
  return (size_t(fullTrackBonus) * (kDecorationCount + 1) + size_t(decorationsOwned)) * 2 + size_t(profit5X);
}
const BigFloat& LapFactor(bool fullTrackBonus, int decorationsOwned, bool profit5X) {
  static const auto factors = [] {
    std::array<BigFloat, kLapFactorCount> made;
    for (int bonus = 0; bonus < 2; ++bonus)
      for (int owned = 0; owned <= kDecorationCount; ++owned)
        for (int five = 0; five < 2; ++five) {
          BigFloat f(1);
          if (bonus) f = f * FullTrackBonus();
          f = f * DecorationFactorOf(owned) * kLapMultiplier;
          if (five) f = f * kProfit5X;
          made[LapFactorIndex(bonus != 0, owned, five != 0)] = f;
        }
    return made;
  }();
  return factors[LapFactorIndex(fullTrackBonus, decorationsOwned, profit5X)];
}

int DecorationsOwned(int featureDeco) { return std::popcount(unsigned(featureDeco & kDecorations)); }

}  // namespace

// Each decoration is one bit of the flags.
BigFloat LapProfit::DecorationFactor(int featureDeco) { return DecorationFactorOf(DecorationsOwned(featureDeco)); }

BigFloat LapProfit::Lap(const BigFloat& birdProfit, const ProfitFactors& f) {
  return (birdProfit * LapFactor(f.fullTrackBonus, DecorationsOwned(f.featureDeco), f.profit5X)).Round();
}

BigFloat LapProfit::IncomeRate(const std::vector<Runner>& runners, const ProfitFactors& f) {
  if (runners.empty()) return BigFloat(0);
  BigFloat r;
  for (const Runner& runner : runners) {
    const float lapSeconds = 10.0f / runner.speed;  // single precision, as the estimate is made
    r = r + runner.profit / BigFloat::Parse(lapSeconds);
  }
  if (r < kAtLeastOne) r = kAtLeastOne;
  r = r.Round();
  if (f.fullTrackBonus) r = r * FullTrackBonus();
  if (f.speedUp) r = r * kSpeedUp;
  if (f.profit5X) r = r * kProfit5X;
  r = r * kLapMultiplier * DecorationFactorOf(DecorationsOwned(f.featureDeco));
  return r.Round();
}

}  // namespace game
