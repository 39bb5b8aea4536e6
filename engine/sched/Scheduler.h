#pragma once
// Frame-stepped routines and the waits they use. A routine is an Async<void> handed to
// Start, which returns its owner (a ScopedRoutine: the routine stops when the owner lets
// go); StartDetached runs one that nobody owns, which ends by itself or with the scheduler.
//
//   co_await NextFrame{};            resumes in the routines stage of the next tick
//   co_await WaitSeconds{1.5f};      game (scaled) time
//   co_await WaitRealtime{1.5f};     unscaled time
//   co_await WaitFixedStep{};        the next fixed step
//   co_await WaitUntil{[&]{...}};    checked once per tick; no wait when already true
//
// Every wait lasts at least until the next tick, even a wait of zero seconds.
#include <coroutine>
#include <cstdint>
#include <functional>
#include <vector>
#include "engine/core/CurrentInstance.h"

#include "engine/core/FrameClock.h"
#include "engine/core/TrackedInstance.h"
#include "engine/sched/Async.h"
#include "engine/sched/RoutineHandle.h"
#include "engine/sched/ScopedRoutine.h"

namespace engine {

class Scheduler : public CurrentInstance<Scheduler>, public TrackedInstance<Scheduler> {
 public:
  explicit Scheduler(const FrameClock& clock);
  ~Scheduler();
  Scheduler(const Scheduler&) = delete;
  Scheduler& operator=(const Scheduler&) = delete;

  // The scheduler of the running engine (the last one constructed that still lives).

  // The routine runs until it ends or its owner, the handle returned, lets go of it.
  [[nodiscard]] ScopedRoutine Start(Async<void> routine);
  // A routine nobody owns (fire and forget): it ends by itself, or with the scheduler. The
  // handle only tells whether it still runs.
  RoutineHandle StartDetached(Async<void> routine);
  // Stops the routine at its next suspension; it is never resumed again.
  void Cancel(RoutineHandle handle);
  bool IsRunning(RoutineHandle handle) const;
  bool IsLive(RoutineHandle handle) const { return IsRunning(handle); }
  size_t RunningCount() const;

  // Frame stages.
  void RunFixedStep();
  void RunRoutines();
  // Destroys the frames of cancelled, failed and finished routines.
  void CollectFinished();

  // Used by the awaiters and promises.
  enum class WaitKind : uint8_t { NextFrame, ScaledTime, RealTime, FixedStep, Condition };
  void AddWait(std::coroutine_handle<> h, PromiseBase& p, WaitKind kind, double until,
               const std::function<bool()>* condition);
  void Forget(const PromiseBase& p);
  void Adopt(PromiseBase& p);
  bool IsCancelled(uint32_t slot, uint32_t generation) const;
  void OnRoutineEnded(uint32_t slot, uint32_t generation);
  const FrameClock& Clock() const { return clock_; }

 private:
  struct Wait {
    std::coroutine_handle<> h;
    PromiseBase* promise;
    const std::function<bool()>* condition;
    double until;
    uint64_t stamp;  // frame (or fixed step) in which the wait began
    WaitKind kind;
    bool live;
  };
  struct Slot {
    Async<void> task;
    uint32_t generation = 0;
    bool inUse = false;
    bool ended = false;  // finished, failed or cancelled: waiting to be destroyed
  };

  bool IsDue(const Wait& w) const;
  void ResumeWaits(bool fixedStep);

  const FrameClock& clock_;
  std::vector<Wait> waits_;
  std::vector<Slot> slots_;
  std::vector<uint32_t> freeSlots_;
  std::vector<PromiseBase*> detached_;
  uint64_t fixedSteps_ = 0;
};

struct NextFrame {
  bool await_ready() const noexcept { return false; }
  template <class P>
  void await_suspend(std::coroutine_handle<P> h) const {
    Scheduler::Current()->AddWait(h, h.promise(), Scheduler::WaitKind::NextFrame, 0, nullptr);
  }
  void await_resume() const noexcept {}
};

struct WaitSeconds {
  float seconds;
  bool await_ready() const noexcept { return false; }
  template <class P>
  void await_suspend(std::coroutine_handle<P> h) const {
    Scheduler* s = Scheduler::Current();
    s->AddWait(h, h.promise(), Scheduler::WaitKind::ScaledTime, s->Clock().Time() + seconds, nullptr);
  }
  void await_resume() const noexcept {}
};

struct WaitRealtime {
  float seconds;
  bool await_ready() const noexcept { return false; }
  template <class P>
  void await_suspend(std::coroutine_handle<P> h) const {
    Scheduler* s = Scheduler::Current();
    s->AddWait(h, h.promise(), Scheduler::WaitKind::RealTime, s->Clock().UnscaledTime() + seconds, nullptr);
  }
  void await_resume() const noexcept {}
};

struct WaitFixedStep {
  bool await_ready() const noexcept { return false; }
  template <class P>
  void await_suspend(std::coroutine_handle<P> h) const {
    Scheduler::Current()->AddWait(h, h.promise(), Scheduler::WaitKind::FixedStep, 0, nullptr);
  }
  void await_resume() const noexcept {}
};

struct WaitUntil {
  std::function<bool()> condition;
  bool await_ready() const { return condition(); }
  template <class P>
  void await_suspend(std::coroutine_handle<P> h) const {
    Scheduler::Current()->AddWait(h, h.promise(), Scheduler::WaitKind::Condition, 0, &condition);
  }
  void await_resume() const noexcept {}
};

}  // namespace engine
