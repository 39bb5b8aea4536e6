#pragma once
// Tells the player that the board has no free place. Queued by the HUD's buy button on a
// full board; the shop shows it directly over itself.
#include <memory>

#include "game/ui/GUIBase.h"
#include "game/ui/UiLineUp.h"

namespace engine {
class Button;
}

namespace game {

class PopupNoSpace : public GUIBase {
 public:
  engine::Button* ButtonX = nullptr;
  engine::SceneObject* group = nullptr;

  static engine::Async<void> PopShow(PopupArgs parameters);
  void Show() override;
  // Gives its queue entry back unless the shop is open (it was shown over the shop).
  void Hide() override;

 protected:
  void Start() override;
};

std::unique_ptr<engine::SceneObject> BuildPopupNoSpace();

}  // namespace game
