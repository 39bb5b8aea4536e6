#pragma once
// A running tutorial ghost merged: completes the second merge tip; reports None while it
// fuses.
#include "game/birds/states/CommonRunMerging.h"
#include "game/tutorial/TutorialSystem.h"

namespace game {

class TutorialRunMerging : public CommonRunMerging {
 public:
  using CommonRunMerging::CommonRunMerging;
  eBirdState NextState() const override { return eBirdState::TutorialIdle; }
  void Perform() override {
    CommonRunMerging::Perform();
    TutorialSystem::Instance().TouchCurrTip(DragToMerge2);
  }
};

}  // namespace game
