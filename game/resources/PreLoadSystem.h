#pragma once
// Fills the caches at start-up: every bundle's preload at once; when the caches end up
// empty it logs the counts and starts again on the next frame, and after a few tries gives
// up the start (a catalog of local files will not fill up by waiting).
#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"
#include "engine/sched/Async.h"
#include "engine/sched/ScopedRoutine.h"

namespace game {

class ResourceStation;

class PreLoadSystem : public engine::Component {
 public:
  static constexpr int kMaxAttempts = 3;
  static inline bool Preloaded = false;
  static void ResetPreloaded() { Preloaded = false; }

  // Parses every table of the game once the texts are cached; the game's assembly names
  // the tables, which live in the folders above this one.
  using TableParse = engine::Async<void> (*)(ResourceStation&);
  TableParse parseTables = nullptr;

  void Preload();
  int Attempts() const { return attempts_; }

 private:
  static engine::Async<void> Run(engine::Ref<PreLoadSystem> self);
  engine::ScopedRoutine routine_;
  int attempts_ = 0;
};

}  // namespace game
