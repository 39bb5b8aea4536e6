#pragma once
// How the buy button buys: the normal state below, the guided tutorial's state with the
// tutorial. The base does nothing.
namespace game {

class CanvasBottom;

class CanvasBottomState {
 public:
  explicit CanvasBottomState(CanvasBottom* bottom) : canvasBottom(bottom) {}
  virtual ~CanvasBottomState() = default;
  virtual void Buying() {}
  virtual void RefreshCanBuy() {}

  CanvasBottom* canvasBottom;
};

}  // namespace game
