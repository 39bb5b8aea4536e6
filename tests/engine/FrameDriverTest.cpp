/*
 * Feeds a frame driver chosen lengths of time and checks which stages it calls, in what order and
 * how far the clock moves. The stages only write their names in a list, so each test compares that
 * list, or a count from it, after one or more Ticks. The driver is handed the clock and the stages
 * and changes both, so the tests read the results from those two. The last test checks the queue
 * that carries work from other threads to the one that drains it.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <thread>
#include <vector>

#include "engine/core/FrameDriver.h"
#include "engine/core/MainThreadQueue.h"

namespace {

struct RecordingStages : engine::IFrameStages {
  std::vector<std::string> calls;
  bool background = false;
  int lifecycleCalls = 0;
  // The comma counts the call first, then returns true only in front; false makes the driver leave
  // out the other stages for that Tick.
  bool LifecycleEvents() override { return ++lifecycleCalls, !background; }
  void PlatformEvents() override { calls.push_back("events"); }
  void FixedStep() override { calls.push_back("fixed"); }
  void UpdatePass() override { calls.push_back("update"); }
  void Routines() override { calls.push_back("routines"); }
  void Animation() override { calls.push_back("animation"); }
  void Timers() override { calls.push_back("timers"); }
  void Render() override { calls.push_back("render"); }
  void EndOfFrame() override { calls.push_back("end"); }
};

using Calls = std::vector<std::string>;

TEST(FrameDriverTest, StagesRunInTheirOrderWithTheFixedStepsOwed) {
  engine::FrameClock clock;
  RecordingStages stages;
  engine::FrameDriver driver(clock, stages);
  driver.Tick(0.01);  // half a fixed step owed: none runs
  EXPECT_EQ(stages.calls, (Calls{"events", "update", "routines", "animation", "timers", "render", "end"}));
  stages.calls.clear();
  driver.Tick(0.035);  // 0.045 s owed: two steps
  EXPECT_EQ(stages.calls,
            (Calls{"events", "fixed", "fixed", "update", "routines", "animation", "timers", "render", "end"}));
}

TEST(FrameDriverTest, ALongStallIsCappedAndTheClockScales) {
  engine::FrameClock clock;
  RecordingStages stages;
  engine::FrameDriver driver(clock, stages);
  driver.Tick(10.0);
  EXPECT_FLOAT_EQ(clock.UnscaledDeltaTime(), engine::FrameClock::kMaxDeltaTime);
  // Ten seconds would owe 500 steps of 0.02 s; the driver must stay within its limit for a frame.
  EXPECT_LE(std::count(stages.calls.begin(), stages.calls.end(), "fixed"), engine::FrameDriver::kMaxFixedStepsPerFrame);
  clock.SetTimeScale(2);
  driver.Tick(0.1);
  EXPECT_FLOAT_EQ(clock.DeltaTime(), 0.2f);
  EXPECT_FLOAT_EQ(clock.UnscaledDeltaTime(), 0.1f);
  EXPECT_EQ(clock.FrameCount(), 2u);
}

TEST(FrameDriverTest, SixtyFramesOfASixtiethOweFiftyFixedSteps) {
  engine::FrameClock clock;
  RecordingStages stages;
  engine::FrameDriver driver(clock, stages);
  // Sixty sixtieths make 1 s, and 1 / 0.02 is 50. Frame and step lengths do not divide evenly, so
  // the remainder has to carry from Tick to Tick.
  for (int i = 0; i < 60; ++i) driver.Tick(1.0 / 60);
  EXPECT_EQ(std::count(stages.calls.begin(), stages.calls.end(), "fixed"), 50);
}

TEST(FrameDriverTest, InTheBackgroundOnlyTheLifecycleIsHeardAndTheClockStandsStill) {
  engine::FrameClock clock;
  RecordingStages stages;
  engine::FrameDriver driver(clock, stages);
  driver.Tick(0.05);
  stages.background = true;
  stages.calls.clear();
  for (int i = 0; i < 30; ++i) driver.Tick(0.05);
  EXPECT_EQ(stages.lifecycleCalls, 31);
  EXPECT_TRUE(stages.calls.empty());
  EXPECT_FLOAT_EQ(float(clock.Time()), 0.05f);
  EXPECT_EQ(clock.FrameCount(), 1u);
  // Back in front, the fixed steps owed are those of the frames that ran, not of the pause.
  stages.background = false;
  // The first 0.05 s ran two steps and left 0.01 s; with this 0.01 s exactly one more is owed.
  // Counting the pause would add 1.5 s.
  driver.Tick(0.01);
  EXPECT_EQ(std::count(stages.calls.begin(), stages.calls.end(), "fixed"), 1);
}

TEST(MainThreadQueueTest, WorkPostedFromAnotherThreadRunsOnDrainAndWorkPostedWhileDrainingWaits) {
  engine::MainThreadQueue q;
  int ran = 0;
  // Joined before the Drain, so the work is surely in the queue and the thread no longer touches
  // the locals it captured by reference.
  std::thread([&] {
    q.Post([&] {
      ++ran;
      // Posted while the first Drain runs, so it is left for the second: 1 after the first, 11
      // after both.
      q.Post([&] { ran += 10; });
    });
  }).join();
  q.Drain();
  EXPECT_EQ(ran, 1);
  q.Drain();
  EXPECT_EQ(ran, 11);
  EXPECT_TRUE(q.Empty());
}

}  // namespace
