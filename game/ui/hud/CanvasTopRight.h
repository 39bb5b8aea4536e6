#pragma once
// A bar of the HUD: the option button: settings, language and the like. Under it, in a
// build run with the cheats on, the two cheat buttons.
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
  // The options popup's cheat object, on the HUD until that popup exists.
  engine::Button* CloneAllDifferentButton = nullptr;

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
