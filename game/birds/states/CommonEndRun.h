#pragma once
// A tap on the ghost calls the runner back: the bird flies from the runner's spot onto
// its place.
#include "engine/anim/TweenSystem.h"
#include "game/birds/states/ABirdState.h"

namespace game {

class CommonEndRun : public ABirdState {
 public:
  static constexpr float MoveTime = 0.1f;
  using ABirdState::ABirdState;
  void StateStart() override;
  void StateEnd() override;
  virtual eBirdState NextState() const { return eBirdState::Idle; }

 private:
  engine::Tween move_;
};

}  // namespace game
