#pragma once
// A bar of the HUD: the option button: settings, language and the like.
#include "engine/scene/Component.h"

namespace engine {
class Button;
}

namespace game {

class CanvasTopRight : public engine::Component {
 public:
  engine::Button* ButtonOption = nullptr;

  // The button shows once the player has reached its tutorial tip.
  void ActiveButtons();

 protected:
  void Start() override;

 private:
  void Option();
};

}  // namespace game
