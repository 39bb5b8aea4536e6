#pragma once
// The ghost flies back to its place; the runner never stopped.
#include "engine/anim/TweenSystem.h"
#include "game/birds/states/ABirdState.h"

namespace game {

class CommonRunMoveToPlace : public ABirdState {
 public:
  static constexpr float MoveTime = 0.25f;
  using ABirdState::ABirdState;
  void StateStart() override { SetMovement(NextState()); }
  void StateEnd() override { move_.Kill(); }
  virtual eBirdState NextState() const { return eBirdState::None; }

 protected:
  void SetMovement(eBirdState nextState);

 private:
  engine::Tween move_;
};

}  // namespace game
