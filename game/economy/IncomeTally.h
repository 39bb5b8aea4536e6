#pragma once
// What the player has gained this run, by source. Counting only: nothing in the game
// reads it, so a run that never looks plays as one that does.
#include <array>

#include "game/core/BigFloat.h"
#include "game/economy/eIncome.h"

namespace game {

class IncomeTally {
 public:
  void Add(eIncome source, const BigFloat& amount) { sums_[Index(source)] += amount; }
  // An amount a video boost multiplied by ownDivisor: one part of it is the source's own,
  // the rest the video's.
  void AddBoosted(eIncome source, const BigFloat& amount, int ownDivisor);
  const BigFloat& Of(eIncome source) const { return sums_[Index(source)]; }

 private:
  static size_t Index(eIncome source) { return static_cast<size_t>(source); }
  std::array<BigFloat, kIncomeSources.size()> sums_{};
};

}  // namespace game
