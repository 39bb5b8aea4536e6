#pragma once
// Flies the visual from where it was dropped to the centre of the bird's place.
#include "engine/anim/TweenSystem.h"
#include "game/birds/states/ABirdState.h"

namespace game {

class CommonMoveToPlace : public ABirdState {
 public:
  static constexpr float MoveTime = 0.25f;
  using ABirdState::ABirdState;
  void StateEnd() override { move_.Kill(); }

 protected:
  void SetMovement(eBirdState nextState);

 private:
  engine::Tween move_;
};

}  // namespace game
