#pragma once
// What the four loop states share: each tick runs the segment and, at its end, switches to
// the next one; leaving snaps the runner onto the segment's end.
#include "game/track/eAnimalRunState.h"
#include "game/track/states/ABirdFlyState.h"

namespace game {

class CommonBirdFlySegment : public ABirdFlyState {
 public:
  CommonBirdFlySegment(BirdFly* runner, eAnimalRunState segment) : ABirdFlyState(runner), segment_(segment) {}
  eBirdFlyState State() const override { return eBirdFlyState(int(segment_)); }
  void StateStart() override {}
  void StateUpdate() override;
  void StateEnd() override;

 private:
  eAnimalRunState segment_;
};

}  // namespace game
