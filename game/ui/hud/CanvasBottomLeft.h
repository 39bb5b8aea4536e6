#pragma once
// A bar of the HUD: the speed-up button and its remaining time.
#include "engine/scene/Component.h"

namespace engine {
class Button;
}

namespace game {

class CanvasBottomLeft : public engine::Component {
 public:
  engine::Button* ButtonSpeedUp = nullptr;

  // The button shows once the player has reached its tutorial tip.
  void ActiveButtons();

 protected:
  void Start() override;

 private:
  void SpeedUp();
};

}  // namespace game
