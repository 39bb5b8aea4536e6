#pragma once
// The entry flight: from where the bird was dropped to the top of the right straight,
// speeding up for fast birds.
#include "game/track/states/ABirdFlyState.h"

namespace game {

class BirdFlyStateReady final : public ABirdFlyState {
 public:
  using ABirdFlyState::ABirdFlyState;
  eBirdFlyState State() const override { return eBirdFlyState::Ready; }
  void StateStart() override {}
  void StateUpdate() override;
  void StateEnd() override;
};

}  // namespace game
