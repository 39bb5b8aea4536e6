/*
 * Checks the end points a TrackPlanner gives for a sideways shift, then drives a small state
 * machine round the whole loop to check the movement between them. MakeRunner plans the loop and
 * puts the runner at the bottom of the right straight; Step then alternates engine ticks with the
 * runner's own update. Each update moves along one segment and, on arrival, replaces the state
 * that is running.
 */
#include <gtest/gtest.h>

#include "../support/EngineFixture.h"
#include "game/core/IState.h"
#include "game/track/AnimalRun.h"

namespace {

using namespace game;
using engine::Vec3;

// A runner with the bare segment cycle: each state moves along its segment, switches at
// its end, and its end snaps onto the segment's end point.
class LoopRunner : public AnimalRun, public IStateObject {
 public:
  IStateContext context;
  eAnimalRunState segment = eAnimalRunState::None;
  int laps = 0;
  void SetSegment(eAnimalRunState s);
  void UpdateDo() override { context.StateUpdate(); }
};

class SegmentState : public IState {
 public:
  SegmentState(LoopRunner* r, eAnimalRunState s) : IState(r), segment_(s) {}
  // The downcast holds because the constructor accepts nothing but a LoopRunner.
  LoopRunner& Runner() { return *static_cast<LoopRunner*>(StateObject); }
  void StateStart() override { Runner().segment = segment_; }
  void StateUpdate() override {
    Runner().RunSegment(segment_);
    if (Runner().ArrivedAtEndOf(segment_)) {
      // MakeRunner starts the runner where DownCircle ends, so finishing that segment closes a
      // lap.
      if (segment_ == eAnimalRunState::DownCircle) ++Runner().laps;
      Runner().SetSegment(NextSegment(segment_));
    }
  }
  // SetState runs this before the next state starts, so a segment begins exactly where the last
  // one ends and overshoots do not add up over the laps.
  void StateEnd() override { Runner().SetRunEndPosition(segment_); }

 private:
  eAnimalRunState segment_;
};

void LoopRunner::SetSegment(eAnimalRunState s) { context.SetState(std::make_unique<SegmentState>(this, s)); }

class TrackTest : public testing_support::EngineFixture {
 protected:
  LoopRunner* MakeRunner(float shift) {
    auto* r = NewScene().CreateRoot("Runner")->AddComponent<LoopRunner>();
    r->trackPlanner.SetData(0, shift);
    r->rootTrans->SetPosition(r->trackPlanner.DownCircleEndPoint());
    r->SetSegment(eAnimalRunState::StraightUp);
    return r;
  }
  void Step(LoopRunner* r, int frames, double dt = 1.0 / 60) {
    for (int i = 0; i < frames; ++i) {
      // dt reaches the runner only through the engine's tick, so the tick has to come before the
      // update that uses it.
      E().Tick(dt);
      r->UpdateDo();
    }
  }
};

TEST(TrackPlannerTest, TheLoopIsShiftedSidewaysOnly) {
  TrackPlanner p;
  // Both sides move the same way: -4.4 - 0.15 = -4.55 on the left and 4.4 - 0.15 = 4.25 on the
  // right.
  p.SetData(0, -0.15f);
  EXPECT_NEAR(p.UpperCircleEndPoint().x, -4.55f, 1e-5);
  EXPECT_NEAR(p.StraightUpEndPoint().x, 4.25f, 1e-5);
  p.SetData(0, 0.15f);
  EXPECT_NEAR(p.StraightDownEndPoint().x, -4.25f, 1e-5);
  EXPECT_NEAR(p.DownCircleEndPoint().x, 4.55f, 1e-5);
  EXPECT_FLOAT_EQ(p.UpperPoint.y, 3);
  EXPECT_FLOAT_EQ(p.SecondPoint.y, -3);
}

TEST_F(TrackTest, ARandomShiftStaysWithinItsBoundsInHundredths) {
  for (int i = 0; i < 500; ++i) {
    TrackPlanner p;
    p.SetData(0);
    ASSERT_GE(p.CenterPoint.x, -0.15f);
    ASSERT_LE(p.CenterPoint.x, 0.15f);
    EXPECT_NEAR(p.CenterPoint.x * 100, std::round(p.CenterPoint.x * 100), 1e-3);
  }
}

TEST_F(TrackTest, AnOvershootIsSnappedBackOntoTheEndOfTheStraight) {
  LoopRunner* r = MakeRunner(0);
  // The step would reach y = 3.04. The new segment does not move until the next update, so the
  // snapped position can be compared exactly.
  r->rootTrans->SetPosition({4.4f, 2.99f, 0});
  Step(r, 1, 0.05 / 3);  // a step of 0.05: 0.04 past the end
  EXPECT_EQ(r->segment, eAnimalRunState::UpperCircle);
  EXPECT_EQ(r->rootTrans->Position(), (Vec3{4.4f, 3, 0}));
  Step(r, 1);
  EXPECT_LT(r->rootTrans->Position().x, 4.4f);  // now on the semicircle
  EXPECT_GT(r->rootTrans->Position().y, 3);
}

TEST_F(TrackTest, SemicirclesTurnTheObjectAndALapTakesThirteenSeconds) {
  LoopRunner* r = MakeRunner(0.1f);
  // The limit of 2000 frames, about 33 s, makes a runner that never arrives fail the test instead
  // of hanging it.
  int frames = 0;
  while (r->segment != eAnimalRunState::StraightDown && frames < 2000) Step(r, 1), ++frames;
  EXPECT_FLOAT_EQ(r->rootTrans->Rotation(), 180);
  // This step is not added to frames; the tolerance of four frames below leaves room for it.
  Step(r, 1);
  EXPECT_LT(r->rootTrans->Position().y, 3);  // "up" is now down the left straight
  while (r->laps == 0 && frames < 2000) Step(r, 1), ++frames;
  EXPECT_FLOAT_EQ(r->rootTrans->Rotation(), 0);
  EXPECT_EQ(r->rootTrans->Position(), (Vec3{4.5f, -3, 0}));
  // 2 s per straight and 4.5 s per semicircle, give or take a frame per segment.
  EXPECT_NEAR(frames / 60.0, 13.0, 4.0 / 60);
}

TEST_F(TrackTest, SnappingToNoSegmentLeavesTheObjectWhereItIs) {
  LoopRunner* r = MakeRunner(0);
  r->rootTrans->SetPosition({1, 2, 5});
  r->SetRunEndPosition(eAnimalRunState::None);
  EXPECT_EQ(r->rootTrans->Position(), (Vec3{1, 2, 5}));
  r->SetRunEndPosition(eAnimalRunState::StraightDown);
  EXPECT_EQ(r->rootTrans->Position(), (Vec3{-4.4f, -3, 0}));  // and z becomes 0
}

}  // namespace
