#pragma once
// Decides: the bonus object (30 %) or a box (70 %); postponed while the spawner is stopped.
#include "engine/sched/ScopedRoutine.h"
#include "game/board/states/IBirdClonerState.h"

namespace game {

class BirdClonerStateRandom : public IBirdClonerState {
 public:
  using IBirdClonerState::IBirdClonerState;
  eBirdClonerState State() const override { return eBirdClonerState::Random; }
  void StateStart() override;
  void StateEnd() override {}

 private:
  void Decide();
  engine::ScopedRoutine postponed_;  // stops when the state ends
};

}  // namespace game
