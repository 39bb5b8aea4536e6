#pragma once
// What a player recognises a save by, before taking it in: the level, the money, the
// highest bird and when the game was last left (the save's close time).
#include <string>

#include "engine/core/DateTime.h"
#include "game/save/PlayerData.h"

namespace game {

struct SaveSummary {
  int level = 1;
  std::string money = "2000";  // the exact amount's text, as the save keeps it
  std::string maxBird;         // empty: no bird yet
  engine::DateTime savedAt;
  int birds = 0;  // birds and boxes on the board

  // The record of the stage, as a new game has it when the save holds none.
  static SaveSummary Of(const PlayerData& data, int stage = 1);
};

}  // namespace game
