#pragma once
// Holds the box spawner's current state; every entry makes a fresh state object.
#include <memory>

#include "game/board/states/IBirdClonerState.h"
#include "game/core/StateContext.h"

namespace game {

class BirdCloner;

class BirdClonerStateContext : public StateContext<BirdCloner, eBirdClonerState, IBirdClonerState> {
 public:
  explicit BirdClonerStateContext(BirdCloner* cloner);
  // The machine's factory; any other value makes the neutral BirdClonerState.
  static std::unique_ptr<IBirdClonerState> NewBirdClonerState(BirdCloner& cloner, eBirdClonerState state);
  std::unique_ptr<IBirdClonerState> GetBirdClonerState(eBirdClonerState state) const { return NewState(state); }
  IBirdClonerState* BirdClonerState() const { return Current(); }
};

}  // namespace game
