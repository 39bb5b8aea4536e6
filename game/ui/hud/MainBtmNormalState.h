#pragma once
// The buy button after the tutorial: buys the default bird for its price, and is
// pressable exactly when the money covers the price.
#include "game/ui/hud/CanvasBottom.h"
#include "game/ui/hud/CanvasBottomState.h"

namespace game {

class MainBtmNormalState : public CanvasBottomState {
 public:
  using CanvasBottomState::CanvasBottomState;
  eCanvasBottomState State() const override { return eCanvasBottomState::Normal; }
  void Buying() override { canvasBottom->BuyLvMin(); }
  void RefreshCanBuy() override { canvasBottom->RefreshCanBuy(); }
};

}  // namespace game
