// The runners on the track, played through the harness from small saves: what a lap pays
// and when, what the player sees of a runner, where a tap reaches it, and what a call-back
// leaves in the save.
#include <gtest/gtest.h>

#include "../support/SavePlay.h"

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
                 "expect places.0.state == \"Idle\"\nexpect nowRunPlaceCount == 0\nexpect money == 1032"},
        // Dropped over the upper bend, the bird flies down to the top of the right straight
        // before it takes the bend.
        SaveCase{"TheEntryFlightIsSeen", kPastTheTutorial, 3, kTwoSame.c_str(),
                 "drag_place_track 0\nwait 0.8\nexpect runners.0.state == \"Ready\"\n"
                 "expect runners.0.x > 1\nexpect runners.0.y < 6\nexpect runners.0.y > 3\n"
                 "until runners.0.state == \"UpperCircle\" 3\nexpect runners.0.x >= 4.25\nexpect runners.0.y == 3",
                 "expect runners.0.state == \"UpperCircle\"\nexpect runners.0.y > 3"}),
    [](const ::testing::TestParamInfo<SaveCase>& info) { return std::string(info.param.name); });

}  // namespace
