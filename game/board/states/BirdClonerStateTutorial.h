#pragma once
// The cycle is off while the tutorial's early steps run.
#include "game/board/states/IBirdClonerState.h"

namespace game {

class BirdClonerStateTutorial : public IBirdClonerState {
 public:
  using IBirdClonerState::IBirdClonerState;
  eBirdClonerState State() const override { return eBirdClonerState::Tutorial; }
  void StateEnd() override {}
};

}  // namespace game
