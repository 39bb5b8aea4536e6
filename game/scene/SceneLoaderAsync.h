#pragma once
// The loading screen of the boot scene. When it starts it runs the boot sequence, one
// step per frame: load the save, choose the language, start the asset service, then load
// the game scene and preload every asset side by side while a row of bird pictures lights
// up as the progress bar. It survives the scene change and hides when the game has
// started.
#include <vector>

#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"
#include "engine/sched/Async.h"
#include "engine/sched/ScopedRoutine.h"
#include "game/core/IInitial.h"

namespace engine {
class Canvas;
class Image;
}  // namespace engine

namespace game {

class PreLoadSystem;

class SceneLoaderAsync : public engine::Component, public IInitialObserver {
 public:
  engine::Canvas* ScreenScaler = nullptr;
  std::vector<engine::Image*> ImagesBirdSteps;
  PreLoadSystem* Preloader = nullptr;
  // Filled from the text table once the language is set: the table reads the language
  // when it is first built, so nothing may ask for it earlier.
  engine::SceneObject* TextTitle = nullptr;
  float TempPercentage = 0;

  void ShowProgress(float percentage);
  void OnInitialEnd() override;
  bool IsHidden() const { return hidden_; }

 protected:
  void Awake() override;
  void Start() override;

 private:
  static engine::Async<void> BootSequence(engine::Ref<SceneLoaderAsync> self);
  static engine::Async<void> SceneLoadSequence(engine::Ref<SceneLoaderAsync> self);
  engine::ScopedRoutine boot_, sceneLoad_;
  bool hidden_ = false;
};

}  // namespace game
