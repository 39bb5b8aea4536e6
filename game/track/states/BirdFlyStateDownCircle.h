/*
 * Binds the shared segment state to the lower semicircle, from which the runner returns to
 * StraightUp.
 */
#pragma once
#include "game/track/states/CommonBirdFlySegment.h"

namespace game {

class BirdFlyStateDownCircle final : public CommonBirdFlySegment {
 public:
  explicit BirdFlyStateDownCircle(BirdFly* runner) : CommonBirdFlySegment(runner, eAnimalRunState::DownCircle) {}
};

}  // namespace game
