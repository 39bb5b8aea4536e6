/*
 * Keeps suspended coroutines in a wait list and resumes them once their frame, time, condition or
 * fixed step is due. A routine occupies a slot, and its outermost promise carries that slot and
 * generation, so waits and finishing coroutines learn through the parent chain whether it was
 * cancelled. Ending, failing or cancelling a routine just marks the slot; RunRoutines later
 * destroys the marked frames before it resumes waits. Destroying a frame also withdraws its waits,
 * through the promise destructor.
 */
#include "engine/sched/Scheduler.h"

#include <cstdio>
#include <exception>

#include "engine/core/Assert.h"
#include "engine/core/Log.h"
#include "engine/core/SlotAllocator.h"

namespace engine {
namespace {
Scheduler* Current() { return Scheduler::Current(); }
}  // namespace
// --- PromiseBase -------------------------------------------------------------------------

PromiseBase::~PromiseBase() {
  // Drops the waits and the detached entry that point at this promise, so the scheduler won't
  // resume or destroy a frame that is gone.
  if (Current()) Current()->Forget(*this);
}

const PromiseBase& PromiseBase::Root() const {
  const PromiseBase* p = this;
  while (p->parent) p = p->parent;
  return *p;
}

bool PromiseBase::IsCancelled() const {
  const PromiseBase& root = Root();
  return root.routineSlot != kNoRoutine && Current() &&
         Current()->IsCancelled(root.routineSlot, root.routineGeneration);
}

// The final suspension resumes the returned handle next; the no-op handle gives control back to
// whoever resumed this coroutine. A routine's own frame stays until CollectFinished, while a
// detached one frees itself here, so no member may be read after destroy.
std::coroutine_handle<> PromiseBase::Finish() {
  done = true;
  if (continuation) return IsCancelled() ? std::noop_coroutine() : continuation;
  if (routineSlot != kNoRoutine) {
    if (Current()) Current()->OnRoutineEnded(routineSlot, routineGeneration);
  } else if (detached) {
    self.destroy();
  }
  return std::noop_coroutine();
}

void ResumeIfLive(PromiseBase& promise, std::coroutine_handle<> h) {
  if (!promise.IsCancelled()) h.resume();
}

// Walks from the failing step outward. With A awaiting B through Try and B awaiting C, a failure
// in C marks C and B, then resumes A, which stays unfailed.
void FailChain(PromiseBase& promise) {
  PromiseBase* p = &promise;
  while (p) {
    p->failed = true;
    if (p->tolerated && p->parent) {
      // Awaited through Try: the awaiter goes on and learns of the failure.
      ResumeIfLive(*p->parent, p->continuation);
      return;
    }
    if (!p->parent) {
      if (p->routineSlot != PromiseBase::kNoRoutine) {
        if (Current()) Current()->OnRoutineEnded(p->routineSlot, p->routineGeneration);
      } else if (p->detached && Current()) {
        // Destroyed at the next safe point with the other ended frames.
        Current()->Adopt(*p);
      }
    }
    p = p->parent;
  }
}

void Fail::Report() const { Log::Error(message); }

void AdoptDetachedFrame(PromiseBase& promise) {
  if (Current()) Current()->Adopt(promise);
}

void ReportUnhandledException() {
  try {
    throw;
  } catch (const std::exception& e) {
    Log::Error(std::string("unhandled exception in a coroutine: ") + e.what());
  } catch (...) {
    Log::Error("unhandled exception in a coroutine");
  }
}

// --- Scheduler ---------------------------------------------------------------------------

Scheduler::Scheduler(const FrameClock& clock) : clock_(clock) { waits_.reserve(256); }

Scheduler::~Scheduler() {
  // Destroy routine frames first (their children go with them), then orphans.
  for (Slot& s : slots_) s.task.DestroyNow();
  while (!detached_.empty()) {
    PromiseBase* p = detached_.back();
    detached_.pop_back();
    p->self.destroy();
  }
}

ScopedRoutine Scheduler::Start(Async<void> routine) { return ScopedRoutine(*this, StartDetached(std::move(routine))); }

RoutineHandle Scheduler::StartDetached(Async<void> routine) {
  // Coroutines start eagerly, so one that finished or failed before getting here takes no slot and
  // yields an invalid handle.
  if (!routine.Valid() || routine.IsDone() || routine.IsFailed()) return {};
  const uint32_t index = AcquireSlot(slots_, freeSlots_);
  Slot& s = slots_[index];
  FL_ASSERT_MSG(!s.inUse, "routine slot " + std::to_string(index) + " handed out while its routine still runs");
  s.inUse = true;
  s.ended = false;
  s.task = std::move(routine);
  auto& promise = s.task.Promise();
  // The body may already have queued waits; they still find these values, because the root is
  // looked up at resume time.
  promise.routineSlot = index;
  promise.routineGeneration = s.generation;
  return {index, s.generation};
}

void Scheduler::Cancel(RoutineHandle h) {
  if (!IsRunning(h)) return;
  // Marks only, so a routine can cancel itself while its frame is still executing.
  slots_[h.slot].ended = true;
}

bool Scheduler::IsRunning(RoutineHandle h) const {
  // Generations only grow: a handle ahead of its slot was never given out by this table.
  FL_ASSERT(!h.Valid() || h.slot >= slots_.size() || h.generation <= slots_[h.slot].generation);
  return h.Valid() && h.slot < slots_.size() && slots_[h.slot].inUse && slots_[h.slot].generation == h.generation &&
         !slots_[h.slot].ended;
}

size_t Scheduler::RunningCount() const {
  size_t n = 0;
  for (const Slot& s : slots_) n += s.inUse && !s.ended;
  return n;
}

bool Scheduler::IsCancelled(uint32_t slot, uint32_t generation) const {
  if (slot >= slots_.size()) return true;
  const Slot& s = slots_[slot];
  return !s.inUse || s.generation != generation || s.ended;
}

void Scheduler::OnRoutineEnded(uint32_t slot, uint32_t generation) {
  if (slot < slots_.size() && slots_[slot].generation == generation) slots_[slot].ended = true;
}

void Scheduler::AddWait(std::coroutine_handle<> h, PromiseBase& p, WaitKind kind, double until,
                        const std::function<bool()>* condition) {
  const uint64_t stamp = kind == WaitKind::FixedStep ? fixedSteps_ : clock_.FrameCount();
  waits_.push_back({h, &p, condition, until, stamp, kind, true});
}

void Scheduler::Forget(const PromiseBase& p) {
  // Marked rather than erased, because ResumeWaits may be walking the list by index.
  for (Wait& w : waits_)
    if (w.promise == &p) w.live = false;
  std::erase(detached_, &p);
}

void Scheduler::Adopt(PromiseBase& p) {
  // A dropped coroutine is adopted on release and again if it later fails; the second call changes
  // nothing.
  for (PromiseBase* d : detached_)
    if (d == &p) return;
  detached_.push_back(&p);
}

bool Scheduler::IsDue(const Wait& w) const {
  switch (w.kind) {
    case WaitKind::NextFrame: return true;
    // The tolerance absorbs rounding: ten additions of 0.1 give just under 1.0, yet a wait until
    // 1.0 is due.
    case WaitKind::ScaledTime: return clock_.Time() + 1e-9 >= w.until;
    case WaitKind::RealTime: return clock_.UnscaledTime() + 1e-9 >= w.until;
    case WaitKind::Condition: return (*w.condition)();
    case WaitKind::FixedStep: return true;
  }
  return false;
}

void Scheduler::ResumeWaits(bool fixedStep) {
  // Only waits begun in an earlier tick (or fixed step) are looked at; resuming may add
  // new ones, which belong to a later tick, and may end others (marked not live).
  const uint64_t now = fixedStep ? ++fixedSteps_ : clock_.FrameCount();
  const size_t count = waits_.size();
  for (size_t i = 0; i < count; ++i) {
    // A copy, since resuming can grow waits_ and move its elements.
    Wait w = waits_[i];
    if (!w.live || w.stamp >= now || (w.kind == WaitKind::FixedStep) != fixedStep) continue;
    if (w.promise->IsCancelled()) {
      waits_[i].live = false;
      continue;
    }
    if (!IsDue(w)) continue;
    waits_[i].live = false;
    w.h.resume();
  }
  std::erase_if(waits_, [](const Wait& w) { return !w.live; });
}

void Scheduler::RunFixedStep() { ResumeWaits(true); }

void Scheduler::RunRoutines() {
  CollectFinished();
  ResumeWaits(false);
}

void Scheduler::CollectFinished() {
  for (uint32_t i = 0; i < slots_.size(); ++i) {
    Slot& s = slots_[i];
    if (!s.inUse || !s.ended) continue;
    s.task.DestroyNow();
    s.inUse = false;
    // Outdates old handles: one for slot 3, generation 0 no longer matches once the slot is at
    // generation 1.
    ++s.generation;
    freeSlots_.push_back(i);
  }
  // Failed orphans (finished ones destroy themselves).
  for (size_t i = 0; i < detached_.size();) {
    PromiseBase* p = detached_[i];
    if (p->failed) {
      p->self.destroy();  // Forget() removes it from detached_
    } else {
      ++i;
    }
  }
}

}  // namespace engine
