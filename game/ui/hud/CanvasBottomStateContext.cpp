/*
 * Turns a state value into the object that decides what the buy button does. The constructor hands
 * the factory to the StateContext base, and the factory builds each state around the bar it is
 * given.
 */
#include "game/ui/hud/CanvasBottomStateContext.h"

#include "game/ui/hud/CanvasBottom.h"
#include "game/ui/hud/MainBtmNormalState.h"
#include "game/ui/hud/MainBtmTutorialState.h"

namespace game {

CanvasBottomState::CanvasBottomState(CanvasBottom* bottom) : IState(bottom), canvasBottom(bottom) {}

CanvasBottomStateContext::CanvasBottomStateContext(CanvasBottom* bottom)
    : StateContext(bottom, &CanvasBottomStateContext::NewCanvasBottomState) {}

std::unique_ptr<CanvasBottomState> CanvasBottomStateContext::NewCanvasBottomState(CanvasBottom& bottom,
                                                                                  eCanvasBottomState state) {
  switch (state) {
    case eCanvasBottomState::Normal: return std::make_unique<MainBtmNormalState>(&bottom);
    case eCanvasBottomState::Tutorial: return std::make_unique<MainBtmTutorialState>(&bottom);
    // None lands here too, so the caller gets a state whose Buying() does nothing, not a null
    // pointer.
    default: return std::make_unique<CanvasBottomState>(&bottom);
  }
}

}  // namespace game
