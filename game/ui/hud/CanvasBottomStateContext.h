#pragma once
// Holds the bottom bar's current buy state; every entry makes a fresh state object.
#include <memory>

#include "game/core/StateContext.h"
#include "game/ui/hud/CanvasBottomState.h"

namespace game {

class CanvasBottomStateContext : public StateContext<CanvasBottom, eCanvasBottomState, CanvasBottomState> {
 public:
  // Without a state until the bar starts and knows whether the tutorial runs.
  explicit CanvasBottomStateContext(CanvasBottom* bottom);
  // The machine's factory; any other value makes the do-nothing base.
  static std::unique_ptr<CanvasBottomState> NewCanvasBottomState(CanvasBottom& bottom, eCanvasBottomState state);
};

}  // namespace game
