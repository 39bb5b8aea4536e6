/*
 * Runs tweens through the engine fixture and checks the values they write to a scene object or
 * pass to a callback. A test starts a tween from E().tweens, advances the frame clock with Tick,
 * then reads the object back. Fifteen ticks are 0.25 s, so the tick counts below are durations
 * times 60. The easing functions are checked directly, with no engine running.
 */
#include <gtest/gtest.h>

#include "../support/EngineFixture.h"
#include "engine/render/SpriteRenderer.h"

namespace {

using engine::Ease;
using engine::Vec3;

class TweenTest : public testing_support::EngineFixture {
 protected:
  engine::SceneObject* Obj() { return NewScene().CreateRoot("T"); }
};

TEST_F(TweenTest, MoveReachesItsEndAtTheDurationAndCompletesOnce) {
  engine::SceneObject* o = Obj();
  int completions = 0;
  E().tweens.Move(*o, {6, 0, 0}, 0.5f).SetEase(Ease::Linear).OnComplete([&] { ++completions; });
  Tick(15);  // 0.25 s
  EXPECT_NEAR(o->Position().x, 3, 0.01);
  Tick(15);
  EXPECT_FLOAT_EQ(o->Position().x, 6);
  // Ten more frames after the end would expose a second completion or a tween left in the active
  // list.
  Tick(10);
  EXPECT_EQ(completions, 1);
  EXPECT_EQ(E().tweens.ActiveCount(), 0u);
}

TEST_F(TweenTest, DelayHoldsTheStartValueUntilItHasPassed) {
  engine::SceneObject* o = Obj();
  o->SetLocalScale({1, 1, 1});
  E().tweens.Scale(*o, {3, 3, 1}, 0.5f).SetDelay(0.5f).SetEase(Ease::Linear);
  // Of the 45 ticks below, 30 use up the delay and 15 cover half the duration, so x goes from 2
  // halfway to 3, which is 2.5. A start value captured at creation would give 2 instead.
  o->SetLocalScale({2, 2, 1});  // the tween starts from what the value is when the delay ends
  Tick(30);
  EXPECT_NEAR(o->LocalScale().x, 2, 0.05);
  Tick(15);
  EXPECT_NEAR(o->LocalScale().x, 2.5, 0.05);
}

struct EaseCase {
  Ease ease;
  float t, expected;
};

TEST(EaseTest, KnownValues) {
  // Worked values: OutQuad at 0.5 is 1 - 0.5² = 0.75, and InOutQuad at 0.25 is 2 · 0.25² = 0.125.
  const EaseCase cases[] = {
      {Ease::Linear, 0.5f, 0.5f},     {Ease::OutQuad, 0.5f, 0.75f},
      {Ease::InQuad, 0.5f, 0.25f},    {Ease::InOutQuad, 0.25f, 0.125f},
      {Ease::OutCubic, 0.5f, 0.875f}, {Ease::InSine, 1, 1},
      {Ease::OutBack, 1, 1},          {Ease::OutBounce, 1, 1},
      {Ease::OutElastic, 0, 0},
  };
  for (const EaseCase& c : cases) EXPECT_NEAR(engine::ApplyEase(c.ease, c.t), c.expected, 1e-4) << int(c.ease);
  EXPECT_GT(engine::ApplyEase(Ease::OutBack, 0.7f), 1.0f);  // overshoots
}

TEST_F(TweenTest, CurveShapesTheProgressOverTheCurvesOwnLength) {
  engine::SceneObject* o = Obj();
  o->SetLocalScale({0, 0, 1});
  // Authored over 2 units of time: the tween reads it over its own duration.
  auto curve = std::make_shared<engine::AnimationCurve>(
      std::vector<engine::AnimationCurve::Key>{{0, 0, 0, 0}, {1, 1.2f, 0, 0}, {2, 1, 0, 0}});
  E().tweens.Scale(*o, {1, 1, 1}, 0.5f).SetCurve(curve);
  // Half of the 0.5 s duration maps to time 1 on the curve, whose key there is 1.2, so the scale
  // passes its target before settling at 1.
  Tick(15);
  EXPECT_NEAR(o->LocalScale().x, 1.2, 0.02);
  Tick(20);
  EXPECT_FLOAT_EQ(o->LocalScale().x, 1);
}

TEST_F(TweenTest, KillByTargetStopsOrCompletes) {
  engine::SceneObject* a = Obj();
  engine::SceneObject* b = NewScene().CreateRoot("B");
  int done = 0;
  E().tweens.LocalMove(*a, {5, 0, 0}, 1).OnComplete([&] { ++done; });
  E().tweens.LocalMove(*b, {5, 0, 0}, 1).OnComplete([&] { ++done; });
  Tick(6);
  EXPECT_EQ(E().tweens.Kill(*a), 1);
  EXPECT_EQ(done, 0);
  // With true, Kill puts the target at its end value and runs the callback before returning; no
  // tick is needed.
  EXPECT_EQ(E().tweens.Kill(*b, true), 1);
  EXPECT_EQ(done, 1);
  EXPECT_FLOAT_EQ(b->LocalPosition().x, 5);
  const float stopped = a->LocalPosition().x;
  // A full second is the killed tween's whole duration, so one still running would have moved the
  // object.
  Tick(60);
  EXPECT_FLOAT_EQ(a->LocalPosition().x, stopped);
}

TEST_F(TweenTest, ADestroyedTargetEndsItsTweenWithoutCompletion) {
  engine::SceneObject* o = Obj();
  bool completed = false;
  E().tweens.Move(*o, {1, 1, 0}, 0.2f).OnComplete([&] { completed = true; });
  E().scenes.Destroy(*o);
  Tick(30);
  EXPECT_FALSE(completed);
  EXPECT_EQ(E().tweens.ActiveCount(), 0u);
}

TEST_F(TweenTest, FadeAndValueTweens) {
  engine::SceneObject* o = Obj();
  auto* sprite = o->AddComponent<engine::SpriteRenderer>();
  E().tweens.Fade(*o, 0, 0.5f).SetEase(Ease::Linear);
  float last = -1;
  int updates = 0;
  E().tweens.Value(10, 20, 0.5f, [&](float v) { last = v; }).SetEase(Ease::Linear).OnUpdate([&] { ++updates; });
  Tick(15);
  EXPECT_NEAR(sprite->color.a, 0.5, 0.02);
  EXPECT_NEAR(last, 15, 0.2);
  Tick(20);
  EXPECT_FLOAT_EQ(sprite->color.a, 0);
  EXPECT_FLOAT_EQ(last, 20);
  // 35 frames have passed, but updates stop with the tween: 0.5 s is 30 frames, the last one
  // included.
  EXPECT_EQ(updates, 30);
}

TEST_F(TweenTest, ShakeMovesAroundAndComesHome) {
  engine::SceneObject* o = Obj();
  o->SetLocalPosition({1, 2, 0});
  E().tweens.Shake(*o, 0.5f, {0.5f, 0.5f, 0}, 20, 90, true);
  float farthest = 0;
  for (int i = 0; i < 30; ++i) {
    Tick();
    farthest = std::max(farthest, (o->LocalPosition() - Vec3{1, 2, 0}).Length());
  }
  EXPECT_GT(farthest, 0.1f);
  // Both axes at full strength give a diagonal of 0.5 · √2, about 0.707; 1.42 rounds √2 up.
  EXPECT_LE(farthest, 0.5f * 1.42f);
  EXPECT_EQ(o->LocalPosition(), (Vec3{1, 2, 0}));
}

TEST_F(TweenTest, StaleHandleDoesNothing) {
  engine::SceneObject* o = Obj();
  engine::Tween first = E().tweens.Move(*o, {1, 0, 0}, 0.05f);
  Tick(10);
  EXPECT_FALSE(first.IsActive());
  bool completed = false;
  E().tweens.Move(*o, {2, 0, 0}, 1).OnComplete([&] { completed = true; });  // reuses the slot
  // The old handle must not reach the newer tween: a match by slot alone would complete it here.
  first.Kill(true);
  EXPECT_FALSE(completed);
  EXPECT_EQ(E().tweens.ActiveCount(), 1u);
}

}  // namespace
