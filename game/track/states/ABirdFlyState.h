#pragma once
// The base of the runner's states: each has its eBirdFlyState and acts on its runner.
#include "game/core/IState.h"
#include "game/save/PlayerData.h"

namespace game {

class BirdFly;

class ABirdFlyState : public IState {
 public:
  explicit ABirdFlyState(BirdFly* runner);
  virtual eBirdFlyState State() const { return eBirdFlyState::None; }
  BirdFly& Runner() const;
};

// The do-nothing state.
class BirdFlyState final : public ABirdFlyState {
 public:
  using ABirdFlyState::ABirdFlyState;
  void StateStart() override {}
  void StateUpdate() override {}
  void StateEnd() override {}
};

}  // namespace game
