/*
 * Starts the shared movement on entry and names Idle as the state handed to it.
 */
#pragma once
#include "game/birds/states/CommonMoveToPlace.h"

namespace game {

class BirdStateMoveToPlace : public CommonMoveToPlace {
 public:
  using CommonMoveToPlace::CommonMoveToPlace;
  eBirdState State() const override { return eBirdState::MoveToPlace; }
  void StateStart() override { SetMovement(eBirdState::Idle); }
};

}  // namespace game
