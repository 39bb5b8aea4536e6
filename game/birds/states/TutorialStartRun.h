/*
 * Starts the run through the common code, then touches the track tips without waiting for the
 * runner to arrive.
 */
#pragma once
// A tutorial run: it completes the current track tip.
#include "game/birds/states/CommonStartRun.h"
#include "game/tutorial/TutorialSystem.h"

namespace game {

class TutorialStartRun : public CommonStartRun {
 public:
  using CommonStartRun::CommonStartRun;
  eBirdState State() const override { return eBirdState::TutorialStartRun; }
  eBirdState NextState() const override { return eBirdState::TutorialRunning; }
  void StateStart() override {
    CommonStartRun::StateStart();
    TutorialSystem& tutorial = TutorialSystem::Instance();
    // Either track lesson may be the current one, so both tips are offered.
    tutorial.TouchCurrTip(DragToTrack1);
    tutorial.TouchCurrTip(DragToTrack2);
  }
};

}  // namespace game
