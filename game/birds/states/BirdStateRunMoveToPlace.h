/*
 * Reports RunMoveToPlace and names Running as the next state, so the ghost goes back to running.
 */
#pragma once
#include "game/birds/states/CommonRunMoveToPlace.h"

namespace game {

class BirdStateRunMoveToPlace : public CommonRunMoveToPlace {
 public:
  using CommonRunMoveToPlace::CommonRunMoveToPlace;
  eBirdState State() const override { return eBirdState::RunMoveToPlace; }
  eBirdState NextState() const override { return eBirdState::Running; }
};

}  // namespace game
