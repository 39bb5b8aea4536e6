#pragma once
// The buy button in the guided tutorial: the first two presses buy the cheapest bird onto
// the tutorial places and complete their tips; later presses do nothing until the end of
// the tutorial.
#include "game/ui/hud/CanvasBottomState.h"

namespace game {

class MainBtmTutorialState : public CanvasBottomState {
 public:
  using CanvasBottomState::CanvasBottomState;
  eCanvasBottomState State() const override { return eCanvasBottomState::Tutorial; }
  void Buying() override;

 private:
  void TutorialBuy1st();
  void TutorialBuy2nd();
};

}  // namespace game
