#pragma once
// A running tutorial ghost over a bird: merges also with a tutorial bird standing idle.
#include "engine/core/Log.h"
#include "game/birds/Bird.h"
#include "game/birds/states/CommonRunCheckBird.h"

namespace game {

class TutorialRunCheckBird : public CommonRunCheckBird {
 public:
  using CommonRunCheckBird::CommonRunCheckBird;
  eBirdState State() const override { return eBirdState::TutorialRunCheckBird; }

 protected:
  eBirdState HomeState() const override { return eBirdState::TutorialRunMoveToPlace; }
  eBirdState MergeState() const override { return eBirdState::TutorialRunMerging; }
  bool TakesMerge(eBirdState other) const override {
    return other == eBirdState::Idle || other == eBirdState::TutorialIdle || other == eBirdState::Running ||
           other == eBirdState::TutorialRunning;
  }
  void OtherKind(const game::Bird& other) override { engine::Log::Info("other bird " + other.ID); }
};

}  // namespace game
