/*
 * Stops a routine when its owner lets go, by pairing its handle with the scheduler's serial and
 * cancelling through that scheduler if it can still be found.
 */
#include "engine/sched/ScopedRoutine.h"

#include <utility>

#include "engine/sched/Scheduler.h"

namespace engine {

ScopedRoutine::ScopedRoutine(const Scheduler& scheduler, RoutineHandle handle)
    : scheduler_(handle.Valid() ? scheduler.Serial() : 0), handle_(handle) {}

ScopedRoutine::ScopedRoutine(ScopedRoutine&& other) noexcept
    : scheduler_(std::exchange(other.scheduler_, 0)), handle_(std::exchange(other.handle_, {})) {}

ScopedRoutine& ScopedRoutine::operator=(ScopedRoutine&& other) noexcept {
  if (this != &other) {
    Reset();
    scheduler_ = std::exchange(other.scheduler_, 0);
    handle_ = std::exchange(other.handle_, {});
  }
  return *this;
}

Scheduler* ScopedRoutine::Owner() const { return scheduler_ ? Scheduler::Find(scheduler_) : nullptr; }

void ScopedRoutine::Reset() {
  if (Scheduler* s = Owner()) s->Cancel(handle_);
  // With both cleared, a second Reset, such as the destructor's, does nothing.
  scheduler_ = 0;
  handle_ = {};
}

bool ScopedRoutine::IsActive() const {
  const Scheduler* s = Owner();
  // A scheduler that has gone counts as not running.
  return s && s->IsRunning(handle_);
}

}  // namespace engine
