#pragma once
// The tutorial's bird under a drop: merges only with tutorial birds, swaps with an idle
// tutorial bird; dropped back on its own place it flies home from here.
#include "game/birds/states/CommonCheckBird.h"

namespace game {

class TutorialCheckBird : public CommonCheckBird {
 public:
  using CommonCheckBird::CommonCheckBird;
  eBirdState State() const override { return eBirdState::TutorialCheckBird; }
  void StateStart() override;

 protected:
  eBirdState HomeState() const override { return eBirdState::TutorialMoveToPlace; }
  eBirdState MergeState() const override { return eBirdState::TutorialMerging; }
  bool TakesMerge(eBirdState other) const override {
    return other == eBirdState::TutorialIdle || other == eBirdState::TutorialRunning;
  }
};

}  // namespace game
