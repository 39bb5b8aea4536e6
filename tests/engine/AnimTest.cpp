/*
 * Checks animation from the bottom up: curve values between keys, parsing of controller JSON, and
 * an Animator that plays the parsed states on scene objects. A controller is parsed first and
 * shared with the Animator, which then moves its own object and named children as the engine
 * ticks. Parsing either succeeds whole or reports an error and leaves the controller without
 * states.
 */
#include <gtest/gtest.h>

#include "../support/EngineFixture.h"
#include "engine/anim/Animator.h"
#include "engine/anim/AnimatorController.h"
#include "engine/core/Log.h"

namespace {

// Open moves on to Idle by its next state, Idle loops, and Gone has neither, so it stops on its
// last key. Only Open has a track for the child Lid.
constexpr const char* kClips = R"({
  "default": "Idle",
  "states": {
    "Idle": {"length": 1, "loop": true, "tracks": [{"property": "scale.y", "keys": [[0, 1], [0.5, 1.2], [1, 1]]}]},
    "Open": {"length": 0.5, "next": "Idle", "tracks": [
      {"path": "Lid", "property": "rotation", "keys": [[0, 0], [0.5, 90]]},
      {"property": "active", "keys": [[0, 1], [0.5, 1]]}]},
    "Gone": {"length": 0.25, "tracks": [{"property": "position.x", "keys": [[0, 0], [0.25, 3]]}]}
  }})";

TEST(AnimationCurveTest, HermiteBetweenKeysAndHeldOutside) {
  engine::AnimationCurve c = engine::AnimationCurve::Linear(0, 0, 1, 2);
  EXPECT_FLOAT_EQ(c.Evaluate(0.25f), 0.5f);
  EXPECT_FLOAT_EQ(c.Evaluate(-1), 0);
  EXPECT_FLOAT_EQ(c.Evaluate(5), 2);
  engine::AnimationCurve flat({{0, 0, 0, 0}, {1, 1, 0, 0}});
  EXPECT_FLOAT_EQ(flat.Evaluate(0.5f), 0.5f);  // smoothstep midpoint
  // With flat tangents the value at 0.1 is 3(0.01) - 2(0.001) = 0.028. The midpoint alone would
  // not tell this curve from a straight line.
  EXPECT_LT(flat.Evaluate(0.1f), 0.1f);
}

TEST(AnimatorControllerTest, ParseErrorsNameTheStateAndKeepNothing) {
  struct Case {
    const char* json;
    const char* message;
  } cases[] = {
      {"[]", "expected {\"states\""},
      {R"({"states": {"A": {"length": 0}}})", "'A': length"},
      {R"({"states": {"A": {"next": "B"}}})", "next state 'B'"},
      {R"({"states": {"A": {"tracks": [{"property": "colour"}]}}})", "'A' track 0: unknown"},
      {R"({"states": {"A": {"tracks": [{"property": "sprite", "frames": [[0]]}]}}})", "a frame is"},
      {R"({"states": {"A": {}}, "default": "Z"})", "default state 'Z'"},
      {R"({"states": {"A": {"next": 3}}})", "'A': length is a number"},
      {R"({"states": {"A": {"length": "long"}}})", "'A': length is a number"},
      {R"({"states": {"A": {"tracks": [{"property": "alpha", "path": 1, "keys": [[0, 1]]}]}}})", "path must be a text"},
      {R"({"states": {"A": {}}, "default": 7})", "default must be a state name"},
  };
  for (const Case& c : cases) {
    engine::AnimatorController ac;
    std::string error;
    EXPECT_FALSE(ac.Parse(c.json, error)) << c.json;
    EXPECT_NE(error.find(c.message), std::string::npos) << error;
    // Holds even where state A itself is valid and only the default is wrong.
    EXPECT_EQ(ac.StateCount(), 0u);
  }
}

class AnimatorTest : public testing_support::EngineFixture {};

TEST_F(AnimatorTest, PlaysStatesFollowsOnAndHoldsTheLastFrame) {
  auto controller = std::make_shared<engine::AnimatorController>();
  std::string error;
  ASSERT_TRUE(controller->Parse(kClips, error)) << error;
  engine::SceneObject* box = NewScene().CreateRoot("Box");
  engine::SceneObject* lid = box->CreateChild("Lid");
  auto* animator = box->AddComponent<engine::Animator>();
  animator->controller = controller;
  Tick();
  EXPECT_EQ(animator->CurrentState(), "Idle");
  animator->Play("Open");
  // At 60 frames a second, 15 frames are 0.25 s, half of Open, so the lid is halfway to 90
  // degrees.
  Tick(15);
  EXPECT_NEAR(lid->LocalRotation(), 45, 2);
  // Now 35 frames, about 0.58 s, have passed: beyond Open's 0.5 s, so Idle has taken over.
  Tick(20);
  EXPECT_EQ(animator->CurrentState(), "Idle");
  EXPECT_FLOAT_EQ(lid->LocalRotation(), 90);  // the old state's tracks no longer run
  animator->Play("Gone");
  animator->speed = 2;
  // Ten frames at double speed play about 0.33 s, past Gone's 0.25 s; at normal speed they would
  // play only 0.17 s.
  Tick(10);
  EXPECT_TRUE(animator->IsFinished());
  EXPECT_FLOAT_EQ(box->LocalPosition().x, 3);
  engine::LogCapture log;
  // An unknown name is logged and leaves the current state as it was.
  animator->Play("Nope");
  EXPECT_EQ(animator->CurrentState(), "Gone");
  EXPECT_TRUE(log.Contains("no state 'Nope'"));
}

}  // namespace
