// Registrations that their owners end: a routine or a timer held in a scoped handle stops
// when the handle's owner lets go of it, and a handle let go of after its module went
// touches nothing.
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <optional>
#include <vector>

#include "engine/core/FrameClock.h"
#include "engine/sched/Scheduler.h"
#include "engine/sched/ScopedList.h"
#include "engine/sched/Timers.h"

namespace engine {
namespace {

// Counts one step when it is started and one more on each Tick, and ends only by being cancelled.
Async<void> Count(int& steps) {
  for (;;) {
    ++steps;
    co_await NextFrame{};
  }
}

// A clock, a scheduler and a timer queue ticked like the frame driver does.
struct Stages : ::testing::Test {
  FrameClock clock;
  // Both modules are built from the clock, so it must be declared before them. They are held by
  // pointer so that a test can destroy one and build its successor midway.
  std::unique_ptr<Scheduler> scheduler = std::make_unique<Scheduler>(clock);
  std::unique_ptr<TimerQueue> timers = std::make_unique<TimerQueue>(clock);

  void Tick(int frames = 1) {
    for (int i = 0; i < frames; ++i) {
      clock.BeginFrame(1.0 / 60);
      // Routines run before timers within a frame.
      scheduler->RunRoutines();
      timers->RunDue();
    }
  }
};

// What the owner of a routine does with its handle, and whether the routine runs on.
struct OwnerCase {
  const char* what;
  // Gets the owner's handle, an empty place for a second owner, and the scheduler for starting
  // another routine.
  std::function<void(std::optional<ScopedRoutine>& owner, std::optional<ScopedRoutine>& other, Scheduler&)> act;
  bool runsOn;
};

TEST_F(Stages, ARoutineRunsExactlyAsLongAsItsOwnerHoldsIt) {
  // The replacing routine keeps a reference to this, so it is declared outside the loop to outlive
  // every case.
  int unused = 0;
  const OwnerCase cases[] = {
      {"keeps it", [](auto&, auto&, Scheduler&) {}, true},
      {"is destroyed", [](auto& owner, auto&, Scheduler&) { owner.reset(); }, false},
      {"resets it", [](auto& owner, auto&, Scheduler&) { owner->Reset(); }, false},
      {"takes another routine", [&unused](auto& owner, auto&, Scheduler& s) { *owner = s.Start(Count(unused)); },
       false},
      {"hands it on and goes",
       [](auto& owner, auto& other, Scheduler&) {
         // The moved-from handle is still there but no longer holds the routine, so destroying it
         // next must not stop what was handed on.
         other.emplace(std::move(*owner));
         owner.reset();
       },
       true},
      {"hands it on and the new owner goes",
       [](auto& owner, auto& other, Scheduler&) {
         other.emplace(std::move(*owner));
         other.reset();
       },
       false},
  };
  for (const OwnerCase& c : cases) {
    int steps = 0;
    std::optional<ScopedRoutine> owner, other;
    owner.emplace(scheduler->Start(Count(steps)));
    // The plain handle is copied before the act, which may leave owner empty or holding another
    // routine.
    const RoutineHandle routine = owner->Handle();
    Tick();
    c.act(owner, other, *scheduler);
    Tick(3);
    // Starting gives one step and the first Tick another, so 2. A routine that runs on adds three
    // more in Tick(3), which makes 5.
    EXPECT_EQ(steps, c.runsOn ? 5 : 2) << "the owner " << c.what;
    EXPECT_EQ(scheduler->IsRunning(routine), c.runsOn) << "the owner " << c.what;
    // The routine refers to this pass's steps, so both possible owners must let go before that
    // variable ends.
    owner.reset();
    other.reset();
  }
}

TEST_F(Stages, AHandleLetGoOfAfterItsSchedulerWentLeavesTheNextSchedulersRoutineRunning) {
  int first = 0, second = 0;
  ScopedRoutine stale = scheduler->Start(Count(first));
  // The scheduler goes while stale still holds its handle. The new one hands out slots and
  // generations from the beginning again, so the two handles compare equal.
  scheduler.reset();
  scheduler = std::make_unique<Scheduler>(clock);
  ScopedRoutine fresh = scheduler->Start(Count(second));
  ASSERT_EQ(fresh.Handle(), stale.Handle());  // the same slot and generation
  EXPECT_FALSE(stale.IsActive());
  // Comparing slot and generation would not be enough here: the scoped handle must also know that
  // its own scheduler is gone, or this would stop fresh.
  stale.Reset();
  Tick();
  EXPECT_TRUE(fresh.IsActive());
  EXPECT_EQ(second, 2);
}

TEST_F(Stages, ARoutineThatEndsItsOwnHandleFinishesTheStepItIsIn) {
  std::optional<ScopedRoutine> owner;
  int after = 0;
  auto routine = [](std::optional<ScopedRoutine>& o, int& a) -> Async<void> {
    co_await NextFrame{};
    o.reset();  // as a merge's last step ends the state that owns it
    ++a;
    co_await NextFrame{};
    ++a;
  };
  // The routine takes owner by reference because its handle exists only once Start returns. Its
  // first NextFrame lets emplace finish before the routine resets owner.
  owner.emplace(scheduler->Start(routine(owner, after)));
  Tick(3);
  // The increment right after the reset still ran, as cancelling takes effect at the next
  // suspension. The second increment is never reached.
  EXPECT_EQ(after, 1);
  EXPECT_EQ(scheduler->RunningCount(), 0u);
}

TEST_F(Stages, ATimerRunsOnlyWhileItsOwnerHoldsIt) {
  std::vector<int> ran;
  std::optional<ScopedTimer> dropped, reset, replaced, handedOn, kept;
  dropped.emplace(timers->After(0.1, [&] { ran.push_back(1); }));
  reset.emplace(timers->After(0.1, [&] { ran.push_back(2); }));
  replaced.emplace(timers->After(0.1, [&] { ran.push_back(3); }));
  handedOn.emplace(timers->After(0.1, [&] { ran.push_back(4); }));
  kept.emplace(timers->After(0.1, [&] { ran.push_back(5); }));
  dropped.reset();
  reset->Reset();
  *replaced = timers->After(0.1, [&] { ran.push_back(6); });
  // The timer moves to newOwner, so the reset of handedOn below has nothing left to cancel.
  ScopedTimer newOwner = std::move(*handedOn);
  handedOn.reset();
  // 12 frames of 1/60 s make 0.2 s, past the 0.1 s delay of all the timers.
  Tick(12);
  // Timers 1 and 2 were let go of, and 3 was cancelled when 6 took its place. 6 comes last because
  // it was added last with the same delay.
  EXPECT_EQ(ran, (std::vector<int>{4, 5, 6}));
  EXPECT_FALSE(kept->IsActive());  // it ran
  EXPECT_EQ(timers->PendingCount(), 0u);
}

TEST_F(Stages, AFiredTimersHandleLeavesTheTimerThatTookItsSlotAlone) {
  bool ran = false;
  ScopedTimer fired = timers->After(0, [] {});
  Tick();
  ScopedTimer next = timers->After(0.05, [&] { ran = true; });
  // The test only means something if the slot was reused, so it stops here otherwise.
  ASSERT_EQ(next.Handle().slot, fired.Handle().slot);
  fired.Reset();
  // 5 frames are about 0.083 s, enough for the 0.05 s timer.
  Tick(5);
  EXPECT_TRUE(ran);
}

TEST_F(Stages, ATimersHandleLetGoOfAfterItsQueueWentLeavesTheNextQueuesTimerPending) {
  ScopedTimer stale = timers->After(1, [] {});
  timers.reset();
  timers = std::make_unique<TimerQueue>(clock);
  ScopedTimer fresh = timers->After(1, [] {});
  // As with the scheduler, a new queue starts its numbering again. Equal handles are the condition
  // that puts the Reset below to the test.
  ASSERT_EQ(fresh.Handle(), stale.Handle());
  stale.Reset();
  EXPECT_TRUE(fresh.IsActive());
}

TEST_F(Stages, AListLetsGoOfWhatEndedAndStopsTheRestWhenItGoes) {
  int steps = 0;
  std::vector<int> ran;
  {
    ScopedList<ScopedTimer> list;
    list.Add(timers->After(0.05, [&] { ran.push_back(1); }));
    list.Add(timers->After(1.0, [&] { ran.push_back(2); }));
    // 6 frames are 0.1 s, so the 0.05 s timer has run and the 1 s timer is still pending.
    Tick(6);
    list.Add(timers->After(1.0, [&] { ran.push_back(3); }));
    // Timers 2 and 3 are left, as the one that ran no longer counts.
    EXPECT_EQ(list.ActiveCount(), 2u);
    ScopedList<ScopedRoutine> routines;
    routines.Add(scheduler->Start(Count(steps)));
    routines.Add(scheduler->Start(Count(steps)));
    Tick();
  }
  // Both lists have ended with the block. These 2 s would be enough for the 1 s timers to run if
  // they were still pending.
  Tick(120);
  EXPECT_EQ(ran, (std::vector<int>{1}));
  // Two routines took one step each when started and one each in the single Tick inside the block.
  EXPECT_EQ(steps, 4);
  EXPECT_EQ(scheduler->RunningCount(), 0u);
}

}  // namespace
}  // namespace engine
