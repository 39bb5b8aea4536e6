#pragma once
// Reports None while it fuses, so no check takes it for idle or running.
#include "game/birds/MergeSteps.h"
#include "game/birds/states/CommonRunMerging.h"

namespace game {

class BirdStateRunMerging : public CommonRunMerging {
 public:
  using CommonRunMerging::CommonRunMerging;
  eBirdState NextState() const override { return eBirdState::Idle; }
  void CheckNewBird() override {
    CommonRunMerging::CheckNewBird();
    MergeSteps::CheckNewBirdTip(NextID);
  }
};

}  // namespace game
