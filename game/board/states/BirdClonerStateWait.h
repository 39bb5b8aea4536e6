#pragma once
// Waits a random 15 to 25 s of play (standing still while the spawner is stopped).
#include "engine/sched/ScopedRoutine.h"
#include "game/board/states/IBirdClonerState.h"

namespace game {

class BirdClonerStateWait : public IBirdClonerState {
 public:
  static constexpr float WaitMin = 15;
  static constexpr float WaitMax = 25;
  using IBirdClonerState::IBirdClonerState;
  eBirdClonerState State() const override { return eBirdClonerState::Wait; }
  void StateStart() override;
  void StateEnd() override {}

 private:
  engine::ScopedRoutine waiting_;  // stops when the state ends
};

}  // namespace game
