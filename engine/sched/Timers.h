#pragma once
// One-shot timers: run an action once, on the main thread, after a delay of game time
// (or of unscaled time). The handle cancels it; a stale handle does nothing.
#include <cstdint>
#include <functional>
#include <vector>

#include "engine/core/FrameClock.h"

namespace engine {

struct TimerHandle {
  uint32_t slot = UINT32_MAX;
  uint32_t generation = 0;
  bool Valid() const { return slot != UINT32_MAX; }
};

class TimerQueue {
 public:
  explicit TimerQueue(const FrameClock& clock) : clock_(clock) {}

  TimerHandle After(double seconds, std::function<void()> action, bool unscaled = false);
  void Cancel(TimerHandle handle);
  bool IsPending(TimerHandle handle) const;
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
