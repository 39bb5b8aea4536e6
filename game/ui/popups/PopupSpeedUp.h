#pragma once
// The speed-up's banner: queued when the boost starts from idle, it pops in over speed
// lines that streak across the screen and closes itself after 1.5 s.
#include <memory>

#include "engine/sched/ScopedTimer.h"
#include "game/ui/GUIBase.h"
#include "game/ui/UiLineUp.h"

namespace engine {
class Animator;
}

namespace game {

class PopupSpeedUp : public GUIBase {
 public:
  static constexpr float kShowSeconds = 1.5f;

  engine::Animator* Banner = nullptr;
  engine::Animator* SpeedLines = nullptr;  // shown only while the popup plays

  static engine::Async<void> PopShow(PopupArgs parameters);
  void Show() override;
  void Hide() override;

 protected:
  void Awake() override;
  void Start() override;

 private:
  void PlayFromStart(engine::Animator* animator, const char* state);
  engine::ScopedTimer closing_;
};

std::unique_ptr<engine::SceneObject> BuildPopupSpeedUp();

}  // namespace game
