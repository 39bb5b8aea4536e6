#pragma once
// One-shot timers: run an action once, on the main thread, after a delay of game time
// (or of unscaled time). After returns the timer's owner (a ScopedTimer: the timer is
// cancelled when the owner lets go); AfterDetached makes one nobody owns. A stale handle
// does nothing.
#include <cstdint>
#include <functional>
#include <vector>

#include "engine/core/FrameClock.h"
#include "engine/core/TrackedInstance.h"
#include "engine/sched/ScopedTimer.h"
#include "engine/sched/TimerHandle.h"

namespace engine {

class TimerQueue : public TrackedInstance<TimerQueue> {
 public:
  explicit TimerQueue(const FrameClock& clock) : clock_(clock) {}

  // The action runs once after `seconds`, unless its owner, the handle returned, lets go first.
  [[nodiscard]] ScopedTimer After(double seconds, std::function<void()> action, bool unscaled = false);
  // A timer nobody owns: its action must reach only what outlives it.
  TimerHandle AfterDetached(double seconds, std::function<void()> action, bool unscaled = false);
  void Cancel(TimerHandle handle);
  bool IsPending(TimerHandle handle) const;
  bool IsLive(TimerHandle handle) const { return IsPending(handle); }
  size_t PendingCount() const;

  // Runs the timers that are due, earliest first (ties in the order they were made).
  // A timer made by an action runs in a later tick at the earliest.
  void RunDue();

 private:
  struct Slot {
    std::function<void()> action;
    double due = 0;
    uint64_t order = 0;
    uint32_t generation = 0;
    bool pending = false;
    bool unscaled = false;
  };
  const FrameClock& clock_;
  std::vector<Slot> slots_;
  std::vector<uint32_t> free_;
  std::vector<uint32_t> dueNow_;
  uint64_t nextOrder_ = 0;
};

}  // namespace engine
