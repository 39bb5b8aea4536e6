#pragma once
// Dropped in the sell area: the bird's base shop price is paid and the bird leaves.
#include "game/birds/states/ABirdState.h"

namespace game {

class BirdStateSell : public ABirdState {
 public:
  using ABirdState::ABirdState;
  eBirdState State() const override { return eBirdState::Sell; }
  void StateStart() override;

 protected:
  // Pays, empties the place's record and lets the bucket fade.
  void PayAndEmptyRecord();
  // The bird leaves its place and goes back to the pool.
  void LeaveBoard();
};

}  // namespace game
