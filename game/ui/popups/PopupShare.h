#pragma once
// A whole picture of one of the player's birds, its name and the bird itself, breathing
// beside its photo, to be shared as a screenshot. A tap on the photo makes the bird call
// and liven up for half a second. Opened directly (from an album row), not queued.
#include <memory>
#include <string>

#include "engine/scene/Ref.h"
#include "engine/sched/Async.h"
#include "engine/sched/ScopedRoutine.h"
#include "engine/sched/ScopedTimer.h"
#include "game/ui/GUIBase.h"

namespace engine {
class Button;
class Image;
class Label;
}  // namespace engine

namespace game {

class BirdTable;
class UIBirdLook;

class PopupShare : public GUIBase {
 public:
  static constexpr float kLivelySpeed = 2;
  static constexpr float kLivelySeconds = 0.5f;
  std::string ID;
  const BirdTable* birdTable = nullptr;
  engine::Label* TextBirdName = nullptr;
  engine::Image* Photo = nullptr;  // tapping it runs DoClick
  engine::SceneObject* birdParent = nullptr;
  UIBirdLook* birdAnimate = nullptr;  // from the pool while the popup shows
  engine::ScopedTimer ResetSpeed;
  engine::SceneObject* logo = nullptr;  // only in the shared picture
  engine::Button* ButtonShare = nullptr;
  engine::Button* ButtonX = nullptr;
  engine::SceneObject* group = nullptr;

  void Show(const std::string& id);
  void Hide() override;
  void DoClick();
  // The bird shown, once its pictures are in: tests and the dump read it.
  const UIBirdLook* Bird() const { return birdAnimate; }

 protected:
  void Awake() override;
  void Start() override;

 private:
  static engine::Async<void> LoadNameFont(engine::Ref<engine::Label> label);
  static engine::Async<void> SetBird(engine::Ref<PopupShare> self, std::string id);
  void ReturnBird();
  void Share();
  void Close();
  // The shot shows the logo and none of the buttons.
  void DressForTheShot(bool shot);

  engine::ScopedRoutine font_;
  engine::ScopedRoutine setBird_;
};

std::unique_ptr<engine::SceneObject> BuildPopupShare();

}  // namespace game
