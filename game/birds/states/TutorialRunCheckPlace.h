/*
 * Keeps a dropped tutorial ghost within the tutorial states, except for a sale: SellState() is not
 * overridden, so that goes to the common RunSell.
 */
#pragma once
#include "game/birds/states/CommonRunCheckPlace.h"

namespace game {

class TutorialRunCheckPlace : public CommonRunCheckPlace {
 public:
  using CommonRunCheckPlace::CommonRunCheckPlace;
  eBirdState State() const override { return eBirdState::TutorialRunCheckPlace; }

 protected:
  eBirdState BirdCheckState() const override { return eBirdState::TutorialRunCheckBird; }
  eBirdState HomeState() const override { return eBirdState::TutorialRunMoveToPlace; }
};

}  // namespace game
