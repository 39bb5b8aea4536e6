#pragma once
// Fills the caches at start-up: every bundle's preload at once; when the caches end up
// empty it logs the counts and starts again on the next frame, and after a few tries gives
// up the start (a catalog of local files will not fill up by waiting).
#include "engine/scene/Component.h"
#include "engine/sched/Scheduler.h"

namespace game {

class PreLoadSystem : public engine::Component {
 public:
  static constexpr int kMaxAttempts = 3;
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
