#pragma once
// Sends the bonus object round the track, then waits again.
#include "game/board/states/IBirdClonerState.h"

namespace game {

class BirdClonerStateBonus : public IBirdClonerState {
 public:
  using IBirdClonerState::IBirdClonerState;
  eBirdClonerState State() const override { return eBirdClonerState::Bonus; }
  void StateStart() override;
  void StateEnd() override {}
};

}  // namespace game
