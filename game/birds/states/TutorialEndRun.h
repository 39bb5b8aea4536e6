#pragma once
// A tutorial runner called back: it leaves the tutorial once it is over (and no sale
// lesson runs). Reports None.
#include "game/birds/states/CommonEndRun.h"
#include "game/tutorial/TutorialSystem.h"

namespace game {

class TutorialEndRun : public CommonEndRun {
 public:
  using CommonEndRun::CommonEndRun;
  eBirdState NextState() const override {
    const TutorialSystem& tutorial = TutorialSystem::Instance();
    if (tutorial.IsTeachingSale()) return eBirdState::TutorialIdle;
    return tutorial.HadTip(DragToTrack2) ? eBirdState::Idle : eBirdState::TutorialIdle;
  }
};

}  // namespace game
