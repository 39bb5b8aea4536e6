#pragma once
// A bar of the HUD: the album button with its badge and highlight.
#include "engine/scene/Component.h"
#include "game/core/IDpiObserver.h"

namespace engine {
class Button;
}

namespace game {

class CanvasBottomRight : public engine::Component, public IDpiObserver {
 public:
  engine::Button* ButtonAlbum = nullptr;

  // The button shows once the player has reached its tutorial tip.
  void ActiveButtons();
  void UpdateDPI(const DpiValue& dpiValue) override;

 protected:
  void Awake() override;
  void Start() override;
  void OnDestroy() override;

 private:
  void Album();
};

}  // namespace game
