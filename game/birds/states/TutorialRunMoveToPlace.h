/*
 * Flies the ghost home and continues in TutorialRunning, so a bird still on the track stays in the
 * tutorial.
 */
#pragma once
#include "game/birds/states/CommonRunMoveToPlace.h"

namespace game {

class TutorialRunMoveToPlace : public CommonRunMoveToPlace {
 public:
  using CommonRunMoveToPlace::CommonRunMoveToPlace;
  eBirdState State() const override { return eBirdState::TutorialRunMoveToPlace; }
  eBirdState NextState() const override { return eBirdState::TutorialRunning; }
};

}  // namespace game
