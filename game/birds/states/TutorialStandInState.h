#pragma once
// Stand-in for the fifteen tutorial states until the guided tutorial is built: it keeps
// their values (the three that report None do so) and otherwise behaves as the neutral
// state.
#include "game/birds/states/ABirdState.h"

namespace game {

class TutorialStandInState final : public ABirdState {
 public:
  TutorialStandInState(game::Bird* bird, eBirdState value) : ABirdState(bird), value_(value) {}
  eBirdState State() const override {
    const bool silent = value_ == eBirdState::TutorialRunMerging || value_ == eBirdState::TutorialEndRun;
    return silent ? eBirdState::None : value_;
  }

 private:
  eBirdState value_;
};

}  // namespace game
