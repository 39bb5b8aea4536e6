#pragma once
// The half-black overlay with a turning loading icon, shown while a rewarded video is
// awaited. The back key does not close it; the ads service hides it (UIStation::Hide).
#include <memory>

#include "engine/scene/Ref.h"
#include "engine/sched/Async.h"
#include "engine/sched/ScopedRoutine.h"
#include "game/ui/GUIBase.h"

namespace engine {
class Image;
}

namespace game {

class PopupLoading : public GUIBase {
 public:
  static constexpr float kTurnDegreesPerSecond = 300;
  engine::Image* ImageBlock = nullptr;  // the full-screen overlay: it takes every press
  engine::Image* ImageLoading = nullptr;

  void Show() override;
  void Hide() override;
  void EscapeDo() override {}

 private:
  static engine::Async<void> Turn(engine::Ref<engine::SceneObject> icon);
  engine::ScopedRoutine turning_;
};

std::unique_ptr<engine::SceneObject> BuildPopupLoading();

}  // namespace game
