#pragma once
// Where the player's gains come from. The income tally counts them for the state dump
// (the balance runs read it there); the game itself never reads the tally back.
#include <array>
#include <cstddef>

namespace game {

enum class eIncome {
  Lap,      // the runners' laps, without what a video boost added
  Bonus,    // the bonus object's coins, without the speed-up's doubling
  Offline,  // the welcome back's earnings
  LevelUp,  // the level-up rewards
  Sell,     // birds sold in the bucket
  Video,    // what the videos added: the boosts' part of laps and coins, the doubles
  Box,      // the birds the boxes gave, at their table price (a gain in kind, not money)
  Other,    // anything else (the debug cheat)
};

inline constexpr std::array<eIncome, 8> kIncomeSources = {eIncome::Lap,     eIncome::Bonus, eIncome::Offline,
                                                          eIncome::LevelUp, eIncome::Sell,  eIncome::Video,
                                                          eIncome::Box,     eIncome::Other};

// "laps", "bonus", … as the dump names them.
const char* IncomeName(eIncome source);

}  // namespace game
