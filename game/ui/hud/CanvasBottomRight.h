#pragma once
// A bar of the HUD: the album button with its badge and highlight.
#include "engine/scene/Component.h"

namespace engine {
class Button;
}

namespace game {

class CanvasBottomRight : public engine::Component {
 public:
  engine::Button* ButtonAlbum = nullptr;

  // The button shows once the player has reached its tutorial tip.
  void ActiveButtons();

 protected:
  void Start() override;

 private:
  void Album();
};

}  // namespace game
