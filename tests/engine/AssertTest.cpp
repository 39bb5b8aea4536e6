// Checked assumptions: a broken one stops the run with one line that names it; where the
// checks are off they cost nothing, not even the evaluation of their condition.
#include <gtest/gtest.h>

#include <string>

#include "../support/EngineFixture.h"
#include "engine/core/Assert.h"
#include "engine/sched/Timers.h"

namespace {

class AssertDeathTest : public ::testing::Test {
 protected:
  void SetUp() override {
    if constexpr (!engine::kAssertsOn) GTEST_SKIP() << "checked invariants are off in this build";
    GTEST_FLAG_SET(death_test_style, "threadsafe");
  }
};

TEST_F(AssertDeathTest, AFailedCheckNamesItsFileLineAndExpressionThenStops) {
  EXPECT_DEATH(FL_ASSERT(1 + 1 == 3), "AssertTest\\.cpp:[0-9]+: assertion failed: 1 \\+ 1 == 3");
  EXPECT_DEATH(FL_ASSERT_MSG(2 < 1, "slot " + std::to_string(4) + " of 3"), "assertion failed: 2 < 1: slot 4 of 3");
}

TEST(AssertTest, TheConditionIsEvaluatedOnlyWhereChecksAreOn) {
  int evaluated = 0;
  FL_ASSERT(++evaluated == 1);
  FL_ASSERT_MSG(++evaluated == 2, "never shown");
  EXPECT_EQ(evaluated, engine::kAssertsOn ? 2 : 0);
}

// Generations only grow, so a handle of a slot's past is stale and quietly refused, while
// one ahead of its slot was never handed out by that table: a bug, stopped where it shows.
TEST_F(AssertDeathTest, AHandleAheadOfItsSlotStopsTheRunAStaleOneIsRefused) {
  engine::FrameClock clock;
  engine::TimerQueue timers(clock);
  const engine::TimerHandle first = timers.AfterDetached(1, [] {});
  timers.Cancel(first);
  const engine::TimerHandle second = timers.AfterDetached(1, [] {});
  ASSERT_EQ(second.slot, first.slot);
  EXPECT_FALSE(timers.IsPending(first));
  EXPECT_TRUE(timers.IsPending(second));
  const engine::TimerHandle forged{second.slot, second.generation + 1};
  EXPECT_DEATH((void)timers.IsPending(forged), "assertion failed: .*generation");
}

class FrameChecksTest : public testing_support::EngineFixture {};

struct CountingCheck : engine::IFrameCheck {
  const engine::SceneObject* parent = nullptr;
  int runs = 0;
  bool sawDestroyedChild = false;
  void CheckFrame() override {
    ++runs;
    sawDestroyedChild |= parent->ChildCount() != 0;
  }
};

// The checks run once per frame, after the objects destroyed in it are gone, and only
// where checked invariants are on.
TEST_F(FrameChecksTest, RunLastInTheFrameAndOnlyWhereChecksAreOn) {
  engine::SceneObject* parent = NewScene().CreateRoot("Parent");
  E().scenes.Destroy(*parent->CreateChild("Doomed"));
  CountingCheck check;
  check.parent = parent;
  E().frameChecks.Add(check);
  Tick(2);
  EXPECT_EQ(check.runs, engine::kAssertsOn ? 2 : 0);
  EXPECT_FALSE(check.sawDestroyedChild);
  E().frameChecks.Remove(check);
  Tick();
  EXPECT_EQ(check.runs, engine::kAssertsOn ? 2 : 0);
}

}  // namespace
