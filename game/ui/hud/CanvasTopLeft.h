#pragma once
// The top-left bar: the player level and the experience bar.
#include <vector>

#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"
#include "engine/sched/Async.h"
#include "engine/sched/ScopedList.h"
#include "engine/sched/ScopedRoutine.h"
#include "engine/sched/ScopedTimer.h"
#include "game/core/Common.h"
#include "game/core/IDpiObserver.h"
#include "game/economy/ValueObservers.h"

namespace engine {
class Animator;
class Label;
class Slider;
}  // namespace engine

namespace game {

class CanvasTopLeft : public engine::Component,
                      public ILevelObserver,
                      public IExpObserver,
                      public IShowExpObserver,
                      public IDpiObserver {
 public:
  engine::Label* TextLevel = nullptr;
  engine::Slider* SliderExp = nullptr;
  engine::SceneObject* ImageLevel = nullptr;   // the level badge
  engine::Animator* LevelAnimation = nullptr;  // the level badge's

  void OnLevelChange(int level) override;
  void OnExpChange(int exp) override;
  void OnShowExpChange(float showExp) override;
  void UpdateDPI(const DpiValue& dpiValue) override;

 protected:
  void Awake() override;
  void OnDestroy() override;

 private:
  static engine::Async<void> SetMaxExp(engine::Ref<CanvasTopLeft> self, int level);
  engine::ScopedList<engine::ScopedTimer> timers_;
  engine::ScopedRoutine maxExpRoutine_;  // a newer level replaces the one still waiting for its table
  // The experience shown, kept apart from the bar: the bar holds no more than its length,
  // which comes only after the level (the first experience of a start comes before it).
  float showExp_ = 0;
};

}  // namespace game
