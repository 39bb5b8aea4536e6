/*
 * On entry runs the shared check with Idle as the one state that allows a swap.
 */
#pragma once
#include "game/birds/states/CommonCheckBird.h"

namespace game {

class BirdStateCheckBird : public CommonCheckBird {
 public:
  using CommonCheckBird::CommonCheckBird;
  eBirdState State() const override { return eBirdState::CheckBird; }
  void StateStart() override { Check(eBirdState::Idle); }
};

}  // namespace game
