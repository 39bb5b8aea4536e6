/*
 * Keeps one-shot timers in reusable slots and runs the due ones when RunDue is called. Running or
 * cancelling a timer raises its slot's generation and frees the index, so older handles stop
 * matching. Scaled and unscaled timers share the slots, each measured against its own time.
 */
#include "engine/sched/Timers.h"

#include <algorithm>

#include "engine/core/Assert.h"
#include "engine/core/SlotAllocator.h"

namespace engine {

ScopedTimer TimerQueue::After(double seconds, std::function<void()> action, bool unscaled) {
  return ScopedTimer(*this, AfterDetached(seconds, std::move(action), unscaled));
}

TimerHandle TimerQueue::AfterDetached(double seconds, std::function<void()> action, bool unscaled) {
  const uint32_t index = AcquireSlot(slots_, free_);
  Slot& s = slots_[index];
  FL_ASSERT_MSG(!s.pending, "timer slot " + std::to_string(index) + " handed out while its timer is pending");
  s.action = std::move(action);
  s.due = (unscaled ? clock_.UnscaledTime() : clock_.Time()) + seconds;
  s.order = nextOrder_++;
  s.pending = true;
  s.unscaled = unscaled;
  return {index, s.generation};
}

void TimerQueue::Cancel(TimerHandle h) {
  if (!IsPending(h)) return;
  Slot& s = slots_[h.slot];
  s.pending = false;
  s.action = nullptr;
  ++s.generation;
  free_.push_back(h.slot);
}

bool TimerQueue::IsPending(TimerHandle h) const {
  // Generations only grow: a handle ahead of its slot was never given out by this queue.
  FL_ASSERT(!h.Valid() || h.slot >= slots_.size() || h.generation <= slots_[h.slot].generation);
  // When the timer in slot 3, generation 0, has run, the slot is at generation 1, so the old
  // handle {3, 0} fails even if a new timer is pending there.
  return h.Valid() && h.slot < slots_.size() && slots_[h.slot].pending && slots_[h.slot].generation == h.generation;
}

size_t TimerQueue::PendingCount() const {
  return static_cast<size_t>(std::count_if(slots_.begin(), slots_.end(), [](const Slot& s) { return s.pending; }));
}

void TimerQueue::RunDue() {
  dueNow_.clear();
  const uint64_t madeBefore = nextOrder_;
  for (uint32_t i = 0; i < slots_.size(); ++i) {
    const Slot& s = slots_[i];
    const double now = s.unscaled ? clock_.UnscaledTime() : clock_.Time();
    // The margin absorbs rounding: ten steps of 0.1 add up to 0.9999999999999999, which still
    // reaches a due time of 1.0.
    if (s.pending && s.order < madeBefore && now + 1e-9 >= s.due) dueNow_.push_back(i);
  }
  std::sort(dueNow_.begin(), dueNow_.end(), [this](uint32_t a, uint32_t b) {
    return slots_[a].due != slots_[b].due ? slots_[a].due < slots_[b].due : slots_[a].order < slots_[b].order;
  });
  for (uint32_t index : dueNow_) {
    Slot& s = slots_[index];
    if (!s.pending) continue;  // cancelled by an earlier action
    // The action is moved out and the slot released before the call, because an action may add
    // timers, which can reallocate slots_ and leave s dangling.
    std::function<void()> action = std::move(s.action);
    s.action = nullptr;
    s.pending = false;
    ++s.generation;
    free_.push_back(index);
    action();
  }
}

}  // namespace engine
