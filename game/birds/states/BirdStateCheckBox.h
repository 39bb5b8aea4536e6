#pragma once
// Dropped on a box: the two exchange places, the box slides to the bird's old place.
#include "game/birds/states/ABirdState.h"

namespace game {

class BirdStateCheckBox : public ABirdState {
 public:
  BirdStateCheckBox(game::Bird* bird, game::Place* place) : ABirdState(bird), Place(place) {}
  eBirdState State() const override { return eBirdState::CheckBox; }
  void StateStart() override;

  game::Place* Place;
};

}  // namespace game
