/*
 * Binds the shared segment state to the upper semicircle, from which the runner enters
 * StraightDown.
 */
#pragma once
#include "game/track/states/CommonBirdFlySegment.h"

namespace game {

class BirdFlyStateUpperCircle final : public CommonBirdFlySegment {
 public:
  explicit BirdFlyStateUpperCircle(BirdFly* runner) : CommonBirdFlySegment(runner, eAnimalRunState::UpperCircle) {}
};

}  // namespace game
