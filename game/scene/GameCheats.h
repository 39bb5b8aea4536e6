#pragma once
// The debug cheats' effects on the game: money into the balance, and the board filled
// with one bird of each level. Only DebugMode calls them, with the switch on.
#include "game/core/IDebugCheats.h"

namespace game {

class GameCheats final : public IDebugCheats {
 public:
  void AddMoney(const BigFloat& amount) override;
  void CloneAllDifferent() override;
};

}  // namespace game
