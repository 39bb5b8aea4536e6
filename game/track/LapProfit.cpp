#include "game/track/LapProfit.h"

#include "game/save/PlayerData.h"

namespace game {

BigFloat LapProfit::DecorationFactor(int featureDeco) {
  float d = 1;
  for (int bit : {TrackLand, BirdHome, Waterfall, Shed, Rafflesia, Forest, Fence})
    if ((featureDeco & bit) == bit) d += 0.1f;
  return BigFloat::Parse(d);
}

BigFloat LapProfit::Lap(const BigFloat& birdProfit, const ProfitFactors& f) {
  BigFloat p = birdProfit;
  if (f.fullTrackBonus) p = p * BigFloat::Parse(1.1f);
  p = p * DecorationFactor(f.featureDeco) * BigFloat(8);
  if (f.profit5X) p = p * BigFloat(5);
  return p.Round();
}

BigFloat LapProfit::IncomeRate(const std::vector<Runner>& runners, const ProfitFactors& f) {
  if (runners.empty()) return BigFloat(0);
  BigFloat r;
  for (const Runner& runner : runners) {
    const float lapSeconds = 10.0f / runner.speed;  // single precision, as the estimate is made
    r = r + runner.profit / BigFloat::Parse(lapSeconds);
  }
  if (r < BigFloat(1)) r = BigFloat(1);
  r = r.Round();
  if (f.fullTrackBonus) r = r * BigFloat::Parse(1.1f);
  if (f.speedUp) r = r * BigFloat(2);
  if (f.profit5X) r = r * BigFloat(5);
  r = r * BigFloat(8) * DecorationFactor(f.featureDeco);
  return r.Round();
}

}  // namespace game
