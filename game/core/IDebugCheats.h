#pragma once
// What the debug cheats do to the game. The money and the board lie above the core, so
// DebugMode reaches them through this; the game scene's assembly gives it the one that
// acts on them.
#include "game/core/BigFloat.h"

namespace game {

class IDebugCheats {
 public:
  virtual ~IDebugCheats() = default;
  virtual void AddMoney(const BigFloat& amount) = 0;
  // Every place of the board cleared (boxes out, runners off the track, birds off the
  // board) and given a new bird: place i the stage-1 bird of level i + 1.
  virtual void CloneAllDifferent() = 0;
};

}  // namespace game
