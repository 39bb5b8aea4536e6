/*
 * Labels income sources and splits video-boosted amounts between the source and the video.
 */
#include "game/economy/IncomeTally.h"

namespace game {

const char* IncomeName(eIncome source) {
  switch (source) {
    case eIncome::Lap: return "laps";
    case eIncome::Bonus: return "bonus";
    case eIncome::Offline: return "offline";
    case eIncome::LevelUp: return "levelUp";
    case eIncome::Sell: return "sell";
    case eIncome::Video: return "videos";
    case eIncome::Box: return "boxes";
    case eIncome::Other: return "other";
  }
  return "other";
}

void IncomeTally::AddBoosted(eIncome source, const BigFloat& amount, int ownDivisor) {
  // A divisor of 1 or less means no boost, which also keeps zero out of the division.
  if (ownDivisor <= 1) return Add(source, amount);
  // With amount 50 and ownDivisor 5, the source gets 10 and Video 40.
  const BigFloat own = amount / BigFloat(ownDivisor);
  Add(source, own);
  Add(eIncome::Video, amount - own);
}

}  // namespace game
