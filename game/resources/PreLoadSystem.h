#pragma once
// Fills the caches at start-up: every bundle's preload at once; when the caches end up
// empty it logs the counts and starts again on the next frame.
#include "engine/scene/Component.h"
#include "engine/sched/Scheduler.h"

namespace game {

class PreLoadSystem : public engine::Component {
 public:
  static inline bool Preloaded = false;
  static void ResetPreloaded() { Preloaded = false; }

  void Preload();
  int Attempts() const { return attempts_; }

 protected:
  void OnDestroy() override;

 private:
  static engine::Async<void> Run(PreLoadSystem* self);
  engine::RoutineHandle routine_;
  int attempts_ = 0;
};

}  // namespace game
