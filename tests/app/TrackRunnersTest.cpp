// The runners on the track, played through the harness from small saves: what a lap pays
// and when, what the player sees of a runner, where a tap reaches it, and what a call-back
// leaves in the save.
#include <gtest/gtest.h>

#include "../support/SavePlay.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneManager.h"
#include "game/scene/GameSystem.h"
#include "game/track/BirdFlyGroup.h"

namespace {

using testing_support::kBird;
using testing_support::kTwoSame;
using testing_support::PlaceRecords;
using testing_support::SaveCase;

constexpr int kPastTheTutorial = 495;

// A Bird1_1 saved running up the right straight, below the goal (which lies at y = 0).
constexpr const char* kBelowTheGoal =
    R"({"BirdID":"Bird1_1","IsRun":true,"BirdFlySaveState":{"Pos":{"x":4.4,"y":-2.5},"State":1}})";
const std::string kOneBelowTheGoal = PlaceRecords({{0, kBelowTheGoal}, {1, kBird}});

// Level 2: two run places, both taken (the full-track bonus), and two birds whose merge
// brings the twelve points of experience the next level needs.
const std::string kFullTrackBeforeALevelUp =
    PlaceRecords({{0, kBelowTheGoal},
                  {1, R"({"BirdID":"Bird1_1","IsRun":true,"BirdFlySaveState":{"Pos":{"x":4.4,"y":-1},"State":1}})"},
                  {2, R"({"BirdID":"Bird1_12"})"},
                  {3, R"({"BirdID":"Bird1_12"})"}});

class TrackRunnersTest : public ::testing::TestWithParam<SaveCase> {};

TEST_P(TrackRunnersTest, TheRunnerDoesWhatThePlayerExpects) {
  EXPECT_EQ(testing_support::PlaySave(GetParam()), 0) << GetParam().name;
}

INSTANTIATE_TEST_SUITE_P(
    Track, TrackRunnersTest,
    ::testing::Values(
        // The goal was crossed, the pay waits its 0.1 s, and the ghost is tapped meanwhile.
        SaveCase{"CalledBackJustAfterTheGoalStillPays", kPastTheTutorial, 3, kOneBelowTheGoal.c_str(),
                 "until runners.0.y >= -0.2 2\ntap_place 0",
                 "expect places.0.state == \"Idle\"\nexpect nowRunPlaceCount == 0\nexpect money == 1008"},
        // Dropped over the upper bend, the bird flies down to the top of the right straight
        // before it takes the bend.
        SaveCase{"TheEntryFlightIsSeen", kPastTheTutorial, 3, kTwoSame.c_str(),
                 "drag_place_track 0\nwait 0.8\nexpect runners.0.state == \"Ready\"\n"
                 "expect runners.0.x > 1\nexpect runners.0.y < 6\nexpect runners.0.y > 3\n"
                 "until runners.0.state == \"UpperCircle\" 3\nexpect runners.0.x >= 4.25\nexpect runners.0.y == 3",
                 "expect runners.0.state == \"UpperCircle\"\nexpect runners.0.y > 3"},
        // The trail shows for a second after a tap (and while the speed-up boost runs).
        SaveCase{"TheTrailShowsOnlyAfterATap", kPastTheTutorial, 3, kOneBelowTheGoal.c_str(),
                 "expect runners.0.trail == false\ntap_runner 0\nexpect runners.0.trail == true\n"
                 "expect runners.0.speedFactor == 2\nwait 1.1\nexpect runners.0.trail == false",
                 "expect runners.0.speedFactor == 1\nexpect runners.0.trail == false"},
        // Half a unit above a level-1 runner's centre is outside its picture's middle but
        // well within a fingertip.
        SaveCase{"ATapBesideTheRunnerReachesIt", kPastTheTutorial, 3, kOneBelowTheGoal.c_str(),
                 "until runners.0.y >= 0.5 2\ntap 4.4 1.0", "expect runners.0.speedFactor == 2"},
        // One run place: the bird called back must not come back running after a crash.
        SaveCase{"ACallBackIsSavedBeforeTheNextRun", kPastTheTutorial, 1, kTwoSame.c_str(),
                 "drag_place_track 0\nwait 0.2\ntap_place 0\nwait 0.3\ndrag_place_track 1\nwait 0.2\n"
                 "crash\nuntil started == true 5",
                 "expect places.0.state == \"Idle\"\nexpect places.1.state == \"Running\"\n"
                 "expect nowRunPlaceCount == 1\nexpect save.SceneDatas.1.PlaceState.0.IsRun == false"},
        SaveCase{"ACallBackIsSavedAtOnce", kPastTheTutorial, 1, kTwoSame.c_str(),
                 "drag_place_track 0\nwait 0.2\ntap_place 0\nwait 0.3\ncrash\nuntil started == true 5",
                 "expect places.0.state == \"Idle\"\nexpect nowRunPlaceCount == 0\nexpect moneyPer == 0"},
        // Two runners on two places earn the full-track bonus (8.8, shown rounded as 9); the
        // level-up to three places ends it.
        SaveCase{"ALevelUpRecomputesTheIncomeRate", kPastTheTutorial, 2, kFullTrackBeforeALevelUp.c_str(),
                 "expect moneyPer == 9\ndrag_place 2 3",
                 "expect level == 3\nexpect canRunPlaceCount == 3\nexpect moneyPer == 8"}),
    [](const ::testing::TestParamInfo<SaveCase>& info) { return std::string(info.param.name); });

// The coins of a paid lap burst at the goal, wherever the runner has got to by then.
TEST(TrackEarnTest, TheEarnParticlePlaysAtTheGoal) {
  const SaveCase c{"EarnAtTheGoal", kPastTheTutorial, 3, kOneBelowTheGoal.c_str(), "", ""};
  app::Harness harness(testing_support::SaveOptions(c));
  // Looked at in the frame the lap pays, while the burst still plays.
  ASSERT_EQ(harness.RunText("until started == true 5\nuntil runners.0.laps >= 1 3\n"), 0);
  const engine::Scene* scene = harness.Game()->Engine().scenes.ActiveScene();
  const game::BirdFlyGroup* track = game::GameSystem::Track();
  ASSERT_TRUE(scene && track);
  const engine::SceneObject* earn = scene->FindRoot("ParticleEarn");
  const engine::SceneObject* goal = track->Object().Parent()->Find("Background/SpriteGoal");
  ASSERT_TRUE(earn && goal);
  EXPECT_NEAR(earn->Position().x, goal->Position().x, 1e-4);
  EXPECT_NEAR(earn->Position().y, goal->Position().y, 1e-4);
}

}  // namespace
