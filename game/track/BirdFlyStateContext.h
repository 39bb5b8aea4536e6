#pragma once
// Holds the runner's current segment state; every entry makes a fresh state object.
#include <memory>

#include "game/core/StateContext.h"
#include "game/save/PlayerData.h"
#include "game/track/states/ABirdFlyState.h"

namespace game {

class BirdFly;

class BirdFlyStateContext : public StateContext<BirdFly, eBirdFlyState, ABirdFlyState> {
 public:
  explicit BirdFlyStateContext(BirdFly* runner);
  // The machine's factory; any other value makes the do-nothing BirdFlyState.
  static std::unique_ptr<ABirdFlyState> NewBirdFlyState(BirdFly& runner, eBirdFlyState state);
};

}  // namespace game
