#pragma once
// The tutorial's box: a tap opens it and completes the tip of opening a box.
#include "game/board/Box.h"
#include "game/board/states/ABoxState.h"
#include "game/tutorial/TutorialSystem.h"

namespace game {

class BoxStateTutorialIdle : public ABoxState {
 public:
  using ABoxState::ABoxState;
  eBoxState State() const override { return eBoxState::TutorialIdle; }
  void OnPointerDown(engine::PointerEventData&) override {
    Box->TutorialOpenBox();
    TutorialSystem::Instance().TouchTip(eFeatureTip::OpenBox);
  }
};

}  // namespace game
