/*
 * Binds the shared segment state to the left straight, from which the runner enters DownCircle.
 */
#pragma once
#include "game/track/states/CommonBirdFlySegment.h"

namespace game {

class BirdFlyStateStraightDown final : public CommonBirdFlySegment {
 public:
  explicit BirdFlyStateStraightDown(BirdFly* runner) : CommonBirdFlySegment(runner, eAnimalRunState::StraightDown) {}
};

}  // namespace game
