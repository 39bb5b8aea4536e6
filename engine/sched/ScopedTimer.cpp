/*
 * Cancels a timer when its owner lets go, reaching the queue through its serial so that a queue
 * already gone is simply skipped.
 */
#include "engine/sched/ScopedTimer.h"

#include <utility>

#include "engine/sched/Timers.h"

namespace engine {

ScopedTimer::ScopedTimer(const TimerQueue& queue, TimerHandle handle)
    : queue_(handle.Valid() ? queue.Serial() : 0), handle_(handle) {}

ScopedTimer::ScopedTimer(ScopedTimer&& other) noexcept
    : queue_(std::exchange(other.queue_, 0)), handle_(std::exchange(other.handle_, {})) {}

ScopedTimer& ScopedTimer::operator=(ScopedTimer&& other) noexcept {
  if (this != &other) {
    // Without this the timer held so far would stay pending with no owner.
    Reset();
    queue_ = std::exchange(other.queue_, 0);
    handle_ = std::exchange(other.handle_, {});
  }
  return *this;
}

TimerQueue* ScopedTimer::Owner() const { return queue_ ? TimerQueue::Find(queue_) : nullptr; }

void ScopedTimer::Reset() {
  if (TimerQueue* q = Owner()) q->Cancel(handle_);
  queue_ = 0;
  handle_ = {};
}

bool ScopedTimer::IsActive() const {
  const TimerQueue* q = Owner();
  // Turns false as soon as the timer starts to run, since RunDue clears its pending state before
  // calling the action.
  return q && q->IsPending(handle_);
}

}  // namespace engine
