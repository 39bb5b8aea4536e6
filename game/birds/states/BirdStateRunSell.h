#pragma once
// A running bird's ghost dropped in the sell area: sold, and its runner leaves the track.
#include "game/birds/states/BirdStateSell.h"

namespace game {

class BirdStateRunSell : public BirdStateSell {
 public:
  using BirdStateSell::BirdStateSell;
  eBirdState State() const override { return eBirdState::RunSell; }
  void StateStart() override;
};

}  // namespace game
