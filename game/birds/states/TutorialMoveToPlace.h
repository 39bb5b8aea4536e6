/*
 * Flies a dropped tutorial bird home and ends in TutorialIdle, which keeps it in the tutorial.
 */
#pragma once
#include "game/birds/states/CommonMoveToPlace.h"

namespace game {

class TutorialMoveToPlace : public CommonMoveToPlace {
 public:
  using CommonMoveToPlace::CommonMoveToPlace;
  eBirdState State() const override { return eBirdState::TutorialMoveToPlace; }
  void StateStart() override { SetMovement(eBirdState::TutorialIdle); }
};

}  // namespace game
