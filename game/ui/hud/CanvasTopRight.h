#pragma once
// A bar of the HUD: the option button: settings, language and the like. Under it, in a
// build run with the cheats on, the add-money cheat (the board cheat is in the options).
#include "engine/scene/Component.h"
#include "game/core/IDpiObserver.h"

namespace engine {
class Button;
}

namespace game {

class CanvasTopRight : public engine::Component, public IDpiObserver {
 public:
  static constexpr float kCheatButtonStep = 125;

  engine::Button* ButtonOption = nullptr;
  engine::Button* AddMoneyCheatButton = nullptr;

  // The button shows once the player has reached its tutorial tip.
  void ActiveButtons();
  void UpdateDPI(const DpiValue& dpiValue) override;

 protected:
  void Awake() override;
  void Start() override;
  void OnDestroy() override;

 private:
  void Option();
};

}  // namespace game
