#pragma once
// A bar of the HUD: the speed-up button and its remaining time.
#include "engine/scene/Component.h"
#include "game/core/IDpiObserver.h"

namespace engine {
class Button;
}

namespace game {

class CanvasBottomLeft : public engine::Component, public IDpiObserver {
 public:
  engine::Button* ButtonSpeedUp = nullptr;

  // The button shows once the player has reached its tutorial tip.
  void ActiveButtons();
  void UpdateDPI(const DpiValue& dpiValue) override;

 protected:
  void Awake() override;
  void Start() override;
  void OnDestroy() override;

 private:
  void SpeedUp();
};

}  // namespace game
