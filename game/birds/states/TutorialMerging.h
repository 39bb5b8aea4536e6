#pragma once
// A tutorial merge: it completes the current merge tip, and the merged bird stays in the
// tutorial.
#include "game/birds/states/CommonMerging.h"

namespace game {

class TutorialMerging : public CommonMerging {
 public:
  using CommonMerging::CommonMerging;
  eBirdState State() const override { return eBirdState::TutorialMerging; }
  eBirdState NextState() const override { return eBirdState::TutorialIdle; }
  void Perform() override;
  void MergeingBird(game::Bird* bird, game::Place* placeOld) override;
};

}  // namespace game
