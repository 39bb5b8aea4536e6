/*
 * Checks when coroutines and timers run relative to the frame clock, and how results, failures and
 * cancellation pass along a chain of awaits. A routine runs at once up to its first real
 * suspension. After that it is resumed by a scheduler stage or directly by the completion it waits
 * on. The fixture's Tick moves the clock on and then runs the stages, and the timer tests drive
 * the clock and queue by hand. Handles carry a slot and a generation, so one kept past its routine
 * or timer must not reach the next user of that slot.
 */
#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/FrameClock.h"
#include "engine/core/Log.h"
#include "engine/sched/Completion.h"
#include "engine/sched/Scheduler.h"
#include "engine/sched/Timers.h"

namespace engine {
namespace {

// A clock and scheduler ticking the routine stage like the frame driver does.
struct SchedFixture : ::testing::Test {
  FrameClock clock;
  Scheduler scheduler{clock};
  std::vector<std::string> trace;

  void Tick(double dt = 1.0 / 60) {
    // The clock has to move first, as both the number of fixed steps owed and the waiting routines
    // depend on it.
    clock.BeginFrame(dt);
    // The number of steps is taken once, at most 8, and they all run before the routine stage.
    for (int n = clock.TakeFixedSteps(8); n > 0; --n) scheduler.RunFixedStep();
    scheduler.RunRoutines();
  }
};

Async<void> StepTwice(std::vector<std::string>& trace) {
  trace.push_back("a");
  co_await NextFrame{};
  trace.push_back("b");
  co_await NextFrame{};
  trace.push_back("c");
}

TEST_F(SchedFixture, NextFrameResumesOnTheFollowingTickOnly) {
  scheduler.StartDetached(StepTwice(trace));
  EXPECT_EQ(trace, std::vector<std::string>({"a"}));
  Tick();
  EXPECT_EQ(trace, std::vector<std::string>({"a", "b"}));
  Tick();
  EXPECT_EQ(trace, std::vector<std::string>({"a", "b", "c"}));
}

TEST_F(SchedFixture, RoutineStartedInsideTheRoutineStageWaitsForTheNextTick) {
  Tick();
  // Started after this tick's routine stage: its NextFrame belongs to the next tick.
  scheduler.StartDetached(StepTwice(trace));
  scheduler.RunRoutines();  // same frame again: nothing may resume
  EXPECT_EQ(trace.size(), 1u);
}

Async<void> WaitScaled(float s, bool& flag) {
  co_await WaitSeconds{s};
  flag = true;
}
Async<void> WaitReal(float s, bool& flag) {
  co_await WaitRealtime{s};
  flag = true;
}

TEST_F(SchedFixture, WaitSecondsFollowsScaledTimeAndWaitRealtimeDoesNot) {
  bool scaled = false, real = false;
  clock.SetTimeScale(0.5f);
  scheduler.StartDetached(WaitScaled(1.0f, scaled));
  scheduler.StartDetached(WaitReal(1.0f, real));
  // 61 ticks of 1/60 s are about 1.02 s of real time but only 0.51 s at half speed. The 60 further
  // ticks below bring scaled time to about 1.01 s.
  for (int i = 0; i < 61; ++i) Tick();  // a little over 1 s of real time
  EXPECT_TRUE(real);
  EXPECT_FALSE(scaled);
  for (int i = 0; i < 60; ++i) Tick();
  EXPECT_TRUE(scaled);
}

Async<void> Forever(int& steps) {
  for (;;) {
    ++steps;
    co_await NextFrame{};
  }
}

TEST_F(SchedFixture, CancelStopsARoutineAtItsNextSuspension) {
  int steps = 0;
  RoutineHandle h = scheduler.StartDetached(Forever(steps));
  Tick();
  // One step ran inside StartDetached and the second in the Tick.
  EXPECT_EQ(steps, 2);
  EXPECT_TRUE(scheduler.IsRunning(h));
  scheduler.Cancel(h);
  EXPECT_FALSE(scheduler.IsRunning(h));
  Tick();
  Tick();
  EXPECT_EQ(steps, 2);
  EXPECT_EQ(scheduler.RunningCount(), 0u);
  // The slot is reused with a new generation: the old handle stays stale.
  RoutineHandle again = scheduler.StartDetached(Forever(steps));
  EXPECT_EQ(again.slot, h.slot);
  EXPECT_FALSE(scheduler.IsRunning(h));
  EXPECT_TRUE(scheduler.IsRunning(again));
}

Async<int> Cached(int v) { co_return v; }
Async<void> UsesCached(int& out) { out = co_await Cached(41) + 1; }

TEST_F(SchedFixture, AsyncOnACachedValueCompletesInTheCallersFrame) {
  int out = 0;
  Async<void> task = UsesCached(out);
  // Nothing here suspends, so the whole chain has finished when the call returns, with no
  // scheduler involved.
  EXPECT_TRUE(task.IsDone());
  EXPECT_EQ(out, 42);
}

Async<int> Later(std::shared_ptr<Completion<int>> c) { co_return co_await c + 1; }
Async<void> Chain(std::shared_ptr<Completion<int>> c, std::vector<std::string>& trace) {
  trace.push_back("before");
  const int v = co_await Later(c);
  trace.push_back("after " + std::to_string(v));
}

TEST_F(SchedFixture, PendingLoadResumesTheWholeChainWhenDelivered) {
  auto c = std::make_shared<Completion<int>>();
  scheduler.StartDetached(Chain(c, trace));
  Tick();
  EXPECT_EQ(trace, std::vector<std::string>({"before"}));
  // Resolve resumes the chain before it returns: Later turns 9 into 10, and Chain records it
  // without another Tick.
  c->Resolve(9);
  EXPECT_EQ(trace, std::vector<std::string>({"before", "after 10"}));
}

TEST_F(SchedFixture, FailedLoadEndsTheWaitingChainAndIsLoggedOnce) {
  LogCapture log;
  auto c = std::make_shared<Completion<int>>();
  RoutineHandle h = scheduler.StartDetached(Chain(c, trace));
  // The test logs the error as the failing loader would. Reject must end the chain without adding
  // a second one, so the count below stays at 1.
  Log::Error("load failed: x");
  c->Reject();
  EXPECT_FALSE(scheduler.IsRunning(h));
  Tick();
  EXPECT_EQ(trace, std::vector<std::string>({"before"}));
  EXPECT_EQ(log.Errors().size(), 1u);
}

Async<void> FailsAtOnce(std::vector<std::string>& trace) {
  trace.push_back("start");
  co_await Fail{"cannot go on"};
  trace.push_back("never");
}

TEST_F(SchedFixture, FailAwaitableLogsAndStops) {
  LogCapture log;
  Async<void> t = FailsAtOnce(trace);
  // The failure shows on the task itself. The routine was called directly, so no scheduler takes
  // part.
  EXPECT_TRUE(t.IsFailed());
  EXPECT_EQ(trace, std::vector<std::string>({"start"}));
  EXPECT_TRUE(log.Contains("cannot go on"));
}

TEST_F(SchedFixture, CancelledRoutineIsNotResumedByALateDelivery) {
  auto c = std::make_shared<Completion<int>>();
  RoutineHandle h = scheduler.StartDetached(Chain(c, trace));
  // Chain is already waiting on c. The value delivered below must find nothing to resume, or
  // "after 2" would be recorded.
  scheduler.Cancel(h);
  c->Resolve(1);
  Tick();
  EXPECT_EQ(trace, std::vector<std::string>({"before"}));
}

TEST_F(SchedFixture, DroppedPendingAsyncRunsToItsEnd) {
  auto c = std::make_shared<Completion<int>>();
  { (void)Chain(c, trace); }  // fire and forget
  // The Async object is gone by now, but the coroutine still waits on c, so the 4 reaches it and
  // is recorded as 5.
  c->Resolve(4);
  EXPECT_EQ(trace.back(), "after 5");
}

Async<void> FixedSteps(int& n) {
  for (int i = 0; i < 3; ++i) {
    co_await WaitFixedStep{};
    ++n;
  }
}

TEST_F(SchedFixture, WaitFixedStepResumesOncePerFixedStep) {
  int n = 0;
  scheduler.StartDetached(FixedSteps(n));
  Tick(0.05);  // owes two 0.02 s steps
  EXPECT_EQ(n, 2);
  // The first tick left 0.01 s over. With 0.02 s more that makes 0.03 s, enough for one step and
  // not two.
  Tick(0.02);
  EXPECT_EQ(n, 3);
}

Async<void> Until(bool& gate, bool& passed) {
  // The gate is captured by reference, so the condition sees a change made after the wait began.
  co_await WaitUntil{[&gate] { return gate; }};
  passed = true;
}

TEST_F(SchedFixture, WaitUntilChecksOncePerTick) {
  bool gate = false, passed = false;
  scheduler.StartDetached(Until(gate, passed));
  Tick();
  EXPECT_FALSE(passed);
  gate = true;
  // Opening the gate resumes nothing by itself. The condition is looked at again in the next Tick.
  EXPECT_FALSE(passed);
  Tick();
  EXPECT_TRUE(passed);
}

TEST(TimerQueueTest, RunsOnceWhenDueInOrderAndCancelWorks) {
  FrameClock clock;
  TimerQueue timers(clock);
  std::vector<int> order;
  // Added later-due first, so the expected {1, 2} shows that due time decides the order and not
  // the order of adding. The 20 frames cover 1 s, well past the cancelled timer's 0.3 s.
  timers.AfterDetached(0.5, [&] { order.push_back(2); });
  timers.AfterDetached(0.2, [&] { order.push_back(1); });
  TimerHandle cancelled = timers.AfterDetached(0.3, [&] { order.push_back(99); });
  timers.Cancel(cancelled);
  for (int i = 0; i < 20; ++i) {
    clock.BeginFrame(0.05);
    timers.RunDue();
  }
  EXPECT_EQ(order, std::vector<int>({1, 2}));
  EXPECT_FALSE(timers.IsPending(cancelled));
  EXPECT_EQ(timers.PendingCount(), 0u);
}

TEST(TimerQueueTest, StaleHandleDoesNotCancelANewerTimer) {
  FrameClock clock;
  TimerQueue timers(clock);
  bool ran = false;
  TimerHandle first = timers.AfterDetached(0.0, [] {});
  clock.BeginFrame(0.1);
  timers.RunDue();
  timers.AfterDetached(0.0, [&] { ran = true; });  // reuses the slot
  // The old handle names the same slot but an earlier generation. If Cancel looked at the slot
  // alone, the new timer would be lost and ran would stay false.
  timers.Cancel(first);
  clock.BeginFrame(0.1);
  timers.RunDue();
  EXPECT_TRUE(ran);
}

}  // namespace
}  // namespace engine

namespace engine {
namespace {

Async<int> FailingLoad(std::shared_ptr<Completion<int>> c) { co_return co_await c; }
Async<void> Tolerant(std::shared_ptr<Completion<int>> bad, std::shared_ptr<Completion<int>> good,
                     std::vector<std::string>& trace) {
  // Both loads are started before either is awaited, so they are pending together and may end in
  // either order.
  Async<int> a = FailingLoad(bad);
  Async<int> b = FailingLoad(good);
  // Try turns a failed task into an empty optional. A plain co_await would end this routine along
  // with the load.
  std::optional<int> first = co_await Try(a);
  std::optional<int> second = co_await Try(b);
  trace.push_back(first ? "first ok" : "first failed");
  trace.push_back(second ? "second " + std::to_string(*second) : "second failed");
}

TEST_F(SchedFixture, TryLetsTheAwaiterGoOnPastAFailedStep) {
  auto bad = std::make_shared<Completion<int>>();
  auto good = std::make_shared<Completion<int>>();
  RoutineHandle h = scheduler.StartDetached(Tolerant(bad, good, trace));
  // Rejecting lets Tolerant go on to its wait for the second load, and Resolve then carries it to
  // the end. Both lines are therefore recorded before any Tick.
  bad->Reject();
  good->Resolve(5);
  EXPECT_EQ(trace, std::vector<std::string>({"first failed", "second 5"}));
  Tick();
  EXPECT_FALSE(scheduler.IsRunning(h));
}

}  // namespace
}  // namespace engine
