#pragma once
// The owner of a routine. The routine stops (at its next suspension, never to be resumed)
// when its owner lets go: the handle is destroyed, reset, or given another routine. So a
// component or a state keeps its routines in members of this type and writes no
// cancellation of its own; when it goes, they go. Move-only: a move hands the routine to
// the new owner. A handle whose scheduler has gone does nothing (the routine went with it).
#include <cstdint>

#include "engine/sched/RoutineHandle.h"

namespace engine {

class Scheduler;

class [[nodiscard]] ScopedRoutine {
 public:
  ScopedRoutine() = default;
  ScopedRoutine(const Scheduler& scheduler, RoutineHandle handle);
  ~ScopedRoutine() { Reset(); }
  ScopedRoutine(ScopedRoutine&& other) noexcept;
  // Stops the routine held so far, then takes over the other's.
  ScopedRoutine& operator=(ScopedRoutine&& other) noexcept;
  ScopedRoutine(const ScopedRoutine&) = delete;
  ScopedRoutine& operator=(const ScopedRoutine&) = delete;

  // Stops the routine now, if it still runs; the handle then holds nothing.
  void Reset();
  // The routine still runs.
  bool IsActive() const;
  RoutineHandle Handle() const { return handle_; }

 private:
  Scheduler* Owner() const;

  uint64_t scheduler_ = 0;  // the serial of the scheduler that runs it
  RoutineHandle handle_;
};

}  // namespace engine
