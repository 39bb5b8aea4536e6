#pragma once
// The owner of a one-shot timer. A timer that has not run yet is cancelled when its owner
// lets go: the handle is destroyed, reset, or given another timer. A timer whose action
// reaches its owner (`this`) is therefore kept in a member of this type. Move-only: a move
// hands the timer to the new owner. A handle whose timer queue has gone does nothing.
#include <cstdint>

#include "engine/sched/TimerHandle.h"

namespace engine {

class TimerQueue;

class [[nodiscard]] ScopedTimer {
 public:
  ScopedTimer() = default;
  ScopedTimer(const TimerQueue& queue, TimerHandle handle);
  ~ScopedTimer() { Reset(); }
  ScopedTimer(ScopedTimer&& other) noexcept;
  // Cancels the timer held so far, then takes over the other's.
  ScopedTimer& operator=(ScopedTimer&& other) noexcept;
  ScopedTimer(const ScopedTimer&) = delete;
  ScopedTimer& operator=(const ScopedTimer&) = delete;

  // Cancels the timer now, if it has not run; the handle then holds nothing.
  void Reset();
  // The timer has yet to run.
  bool IsActive() const;
  TimerHandle Handle() const { return handle_; }

 private:
  TimerQueue* Owner() const;

  uint64_t queue_ = 0;  // the serial of the queue that keeps it
  TimerHandle handle_;
};

}  // namespace engine
