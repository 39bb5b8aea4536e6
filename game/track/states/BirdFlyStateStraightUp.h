/*
 * Binds the shared segment state to the right straight, from which the runner enters UpperCircle.
 */
#pragma once
#include "game/track/states/CommonBirdFlySegment.h"

namespace game {

class BirdFlyStateStraightUp final : public CommonBirdFlySegment {
 public:
  explicit BirdFlyStateStraightUp(BirdFly* runner) : CommonBirdFlySegment(runner, eAnimalRunState::StraightUp) {}
};

}  // namespace game
