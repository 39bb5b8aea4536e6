#pragma once
// Asks whether to leave the game: shown by the back key when no popup is open. Leaving
// ends the game through the platform, which runs the save on quit. Opened directly, not
// through the queue.
#include <memory>

#include "game/ui/GUIBase.h"

namespace engine {
class Button;
class Image;
}  // namespace engine

namespace game {

class PopupQuit : public GUIBase {
 public:
  engine::Button* ButtonQuit = nullptr;
  engine::Button* ButtonClose = nullptr;
  engine::SceneObject* group = nullptr;
  engine::Image* ImageBird = nullptr;  // the player's highest bird, sorry to see them go

  void Show() override;

 protected:
  void Start() override;

 private:
  void Quit();
  void Close();
};

std::unique_ptr<engine::SceneObject> BuildPopupQuit();

}  // namespace game
