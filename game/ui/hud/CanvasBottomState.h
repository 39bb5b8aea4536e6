#pragma once
// How the buy button buys: the normal state below, the guided tutorial's state with the
// tutorial. The base does nothing.
#include "game/core/IState.h"

namespace game {

class CanvasBottom;

enum class eCanvasBottomState : int { None = 0, Normal = 1, Tutorial = 2 };

class CanvasBottomState : public IState {
 public:
  explicit CanvasBottomState(CanvasBottom* bottom);
  virtual eCanvasBottomState State() const { return eCanvasBottomState::None; }
  void StateStart() override {}
  void StateUpdate() override {}
  void StateEnd() override {}
  virtual void Buying() {}
  virtual void RefreshCanBuy() {}

  CanvasBottom* canvasBottom;
};

}  // namespace game
