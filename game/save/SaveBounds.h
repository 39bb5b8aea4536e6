#pragma once
// The range of a whole number of the save: a value outside it is brought to the nearer
// end, with one error naming the field, and the save still loads.
#include <optional>

namespace game {

struct SaveBounds {
  std::optional<int> min, max;
  // A value outside reads as this rather than as the nearer end (a count no game could
  // have written says nothing about the true one).
  std::optional<int> outside;
};

// The most money buys of one bird a save may count: the price grows by 1.175 a buy in
// single precision, which holds 1.175^500 (10^35) but not 1.175^550.
inline constexpr int kMostMoneyBuys = 500;

}  // namespace game
