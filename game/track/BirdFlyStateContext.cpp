/*
 * Turns a segment value into the state object that runs it, handing the factory to the
 * StateContext base.
 */
#include "game/track/BirdFlyStateContext.h"

#include "game/track/BirdFly.h"
#include "game/track/states/BirdFlyStateDownCircle.h"
#include "game/track/states/BirdFlyStateReady.h"
#include "game/track/states/BirdFlyStateStraightDown.h"
#include "game/track/states/BirdFlyStateStraightUp.h"
#include "game/track/states/BirdFlyStateUpperCircle.h"

namespace game {

// Runs while the BirdFly that owns it is still being constructed, so the runner may be stored here
// but not used.
BirdFlyStateContext::BirdFlyStateContext(BirdFly* runner)
    : StateContext(runner, &BirdFlyStateContext::NewBirdFlyState, eBirdFlyState::None) {}

std::unique_ptr<ABirdFlyState> BirdFlyStateContext::NewBirdFlyState(BirdFly& runner, eBirdFlyState state) {
  switch (state) {
    case eBirdFlyState::Ready: return std::make_unique<BirdFlyStateReady>(&runner);
    case eBirdFlyState::StraightUp: return std::make_unique<BirdFlyStateStraightUp>(&runner);
    case eBirdFlyState::UpperCircle: return std::make_unique<BirdFlyStateUpperCircle>(&runner);
    case eBirdFlyState::StraightDown: return std::make_unique<BirdFlyStateStraightDown>(&runner);
    case eBirdFlyState::DownCircle: return std::make_unique<BirdFlyStateDownCircle>(&runner);
    // None ends up here; a new segment needs its own case, or its runner would do nothing.
    default: return std::make_unique<BirdFlyState>(&runner);
  }
}

}  // namespace game
