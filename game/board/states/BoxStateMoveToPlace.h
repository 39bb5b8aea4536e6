#pragma once
// Slides to the centre of its new place after a swap; taps wait until it has arrived.
#include "engine/anim/TweenSystem.h"
#include "game/board/states/ABoxState.h"

namespace game {

class BoxStateMoveToPlace : public ABoxState {
 public:
  static constexpr float MoveTime = 0.25f;
  using ABoxState::ABoxState;
  eBoxState State() const override { return eBoxState::MoveToPlace; }
  void StateStart() override;
  void StateEnd() override { move_.Kill(); }

 private:
  engine::Tween move_;
};

}  // namespace game
