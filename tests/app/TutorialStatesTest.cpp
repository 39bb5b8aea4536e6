// Each tutorial bird state against its normal twin: the situation, the move, and where the
// bird ends up. Birds restored before the end of the tutorial stand in tutorial states.
#include <gtest/gtest.h>

#include "../support/SavePlay.h"
#include "game/save/eFeatureTip.h"

namespace {

using namespace game;
using testing_support::kBird;
using testing_support::kSameAndOther;
using testing_support::kTwoSame;
using testing_support::kWithBox;
using testing_support::PlaceRecords;
using testing_support::SaveCase;

// The tip masks below build on each other: each adds its flags to the one before, so a save made
// with a later mask has the earlier steps done too. The mask is the second field of a SaveCase,
// and what it lacks decides which tutorial rules still hold.
constexpr int kBought = ClickBuy1st | ClickBuy2nd;
constexpr int kMerged = kBought | DragToMerge1;
constexpr int kRan = kMerged | DragToTrack1;
constexpr int kBoxCame = kRan | NewBox;
// With this mask the next drag to the track completes the tutorial, so a bird called back after it
// lands in Idle instead of TutorialIdle.
constexpr int kLastStep = kBoxCame | OpenBox | DragToMerge2;  // the current tip: DragToTrack2
// Sale is not part of this mask, so a stuck board can still start the sale lesson even though the
// drag and box steps are done.
constexpr int kOver = kLastStep | DragToTrack2;

// The bird is already on the track when the save loads, so the ghost cases need no drag to the
// track first; such a drag would itself mark a track tip and change the rules under test.
constexpr const char* kRunning =
    R"({"BirdID":"Bird1_1","IsRun":true,"BirdFlySaveState":{"Pos":{"x":0,"y":6.6},"State":5}})";
// Place 0 shows the runner's ghost. The bird on place 1 is of the same kind, so dragging the ghost
// onto it merges the two into Bird1_2 and empties the track.
const std::string kOneRunning = PlaceRecords({{0, kRunning}, {1, kBird}});
// Four different birds on a level-1 board: stuck, so a player who never sold learns it.
const std::string kStuck = PlaceRecords({{0, R"({"BirdID":"Bird1_3"})"},
                                         {1, R"({"BirdID":"Bird1_1"})"},
                                         {2, R"({"BirdID":"Bird1_2"})"},
                                         {3, R"({"BirdID":"Bird1_4"})"}});

// Holds no state of its own; the suites below feed it their cases. Their prefixes (Tutorial,
// TutorialBuy, IdleHint) must differ, and a case name must be unique within its suite and made of
// letters, digits and underscores, since it becomes part of the test name.
class TutorialStatesTest : public ::testing::TestWithParam<SaveCase> {};

// PlaySave plays the moves, checks the expectations and returns 0 when the case holds.
TEST_P(TutorialStatesTest, TheTutorialTwinDiffersWhereTheRulesSay) {
  EXPECT_EQ(testing_support::PlaySave(GetParam()), 0) << GetParam().name;
}

// Fields in order: name, tips done, level, places, moves, expectations and, optionally, money.
// Several cases come in pairs where one field differs. The same drag to the track is sent home
// with kBought but runs with kMerged, because the first merge opens the track. The same ghost tap
// is ignored with kMerged and calls the bird back with kBoxCame. The same four birds are stuck at
// level 1 but leave a free place at level 3, so no lesson starts. The sale ends at 1960: the
// starting 1000 plus 960 for the bird.
INSTANTIATE_TEST_SUITE_P(
    Tutorial, TutorialStatesTest,
    ::testing::Values(SaveCase{"RestoredBirdsAreTutorialBirds", kBought, 3, kTwoSame.c_str(), "",
                               "expect places.0.state == \"TutorialIdle\""},
                      SaveCase{"NoDragBeforeTheSecondBuy", ClickBuy1st, 3, kTwoSame.c_str(), "drag_place 0 3",
                               "expect places.0.bird == \"Bird1_1\"\nexpect places.3.bird == null"},
                      SaveCase{"EmptyPlaceSendsHome", kBought, 3, kTwoSame.c_str(), "drag_place 0 3",
                               "expect places.0.bird == \"Bird1_1\"\nexpect places.3.bird == null"},
                      SaveCase{"BoxSendsHome", kBought, 3, kWithBox.c_str(), "drag_place 0 1",
                               "expect places.0.bird == \"Bird1_1\"\nexpect places.1.box == \"Common\""},
                      SaveCase{"OtherBirdSwaps", kBought, 3, kSameAndOther.c_str(), "drag_place 0 1",
                               "expect places.0.bird == \"Bird1_2\"\nexpect places.1.bird == \"Bird1_1\"\n"
                               "expect places.0.state == \"TutorialIdle\""},
                      SaveCase{"TrackBeforeTheFirstMerge", kBought, 3, kTwoSame.c_str(), "drag_place_track 0",
                               "expect places.0.state == \"TutorialIdle\"\nexpect nowRunPlaceCount == 0"},
                      SaveCase{"TrackAfterTheFirstMerge", kMerged, 3, kTwoSame.c_str(), "drag_place_track 0",
                               "expect places.0.state == \"TutorialRunning\"\nexpect tips contains \"DragToTrack1\""},
                      SaveCase{"MergeTouchesTheCurrentTip", kBought, 3, kTwoSame.c_str(), "drag_place 0 1",
                               "expect places.1.bird == \"Bird1_2\"\nexpect places.1.state == \"TutorialIdle\"\n"
                               "expect tips contains \"DragToMerge1\"\nexpect currentTip == \"DragToTrack1\""},
                      SaveCase{"GhostTapBeforeTheBox", kMerged, 3, kOneRunning.c_str(), "tap_place 0",
                               "expect places.0.state == \"TutorialRunning\"\nexpect nowRunPlaceCount == 1"},
                      SaveCase{"GhostTapAfterTheBox", kBoxCame, 3, kOneRunning.c_str(), "tap_place 0",
                               "expect places.0.state == \"TutorialIdle\"\nexpect nowRunPlaceCount == 0"},
                      SaveCase{"GhostDraggedOntoAnIdleTutorialBird", kRan, 3, kOneRunning.c_str(), "drag_place 0 1",
                               "expect places.1.bird == \"Bird1_2\"\nexpect places.1.state == \"TutorialIdle\"\n"
                               "expect nowRunPlaceCount == 0"},
                      SaveCase{"RunnerCalledBackAfterTheTutorialIsNormal", kLastStep, 3, kTwoSame.c_str(),
                               "drag_place_track 0\ntap_place 0",
                               "expect tips contains \"DragToTrack2\"\nexpect places.0.state == \"Idle\"\n"
                               "expect spawner == \"Wait\""},
                      // The sale lesson starts on a stuck board only, and selling there completes it.
                      SaveCase{"SaleLessonOnAStuckBoard", kOver, 1, kStuck.c_str(), "wait 1",
                               "expect places.0.state == \"TutorialIdle\"\nexpect sell == \"Loop\"\n"
                               "expect finger.visible == true"},
                      SaveCase{"NoSaleLessonWithAFreePlace", kOver, 3, kStuck.c_str(), "wait 1",
                               "expect places.0.state == \"Idle\"\nexpect finger.visible == false"},
                      SaveCase{
                          "SaleInTheLessonMarksTheTip", kOver, 1, kStuck.c_str(), "drag_place_sell 1",
                          "expect places.1.bird == null\nexpect tips contains \"Sale\"\n"
                          "expect places.0.state == \"Idle\"\nexpect finger.visible == false\nexpect money == 1960"}),
    [](const ::testing::TestParamInfo<SaveCase>& info) { return std::string(info.param.name); });

// The tutorial buy button: a buy needs the money and a free tutorial place (place 2, then
// place 1); without either nothing is taken and the tip waits.
const std::string kTutorialPlacesTaken = PlaceRecords({{1, kBird}, {2, kBird}});
// These saves start with 1000 unless the last field says otherwise. The first buy leaves 40, so
// the bird costs 960, and the 50 of the last case cannot pay for it. With both tutorial places
// taken the 1000 stays whole and no tip is marked, which shows that the place is checked before
// money is taken.
INSTANTIATE_TEST_SUITE_P(
    TutorialBuy, TutorialStatesTest,
    ::testing::Values(SaveCase{"FirstBuyOntoPlaceTwo", 0, 1, "{}", "press ButtonBuyLvMin",
                               "expect places.2.bird == \"Bird1_1\"\nexpect money == 40\n"
                               "expect tips contains \"ClickBuy1st\""},
                      SaveCase{"NoFreeTutorialPlace", 0, 1, kTutorialPlacesTaken.c_str(), "press ButtonBuyLvMin",
                               "expect money == 1000\nexpect tips.length == 0"},
                      SaveCase{"TooLittleMoney", 0, 1, "{}", "press ButtonBuyLvMin",
                               "expect money == 50\nexpect tips.length == 0\nexpect places.2.bird == null", "50"}),
    [](const ::testing::TestParamInfo<SaveCase>& info) { return std::string(info.param.name); });

// The idle hint: at level 2, eight seconds without a press on a bird while one stands idle
// show the drag to the track; never at level 1.
INSTANTIATE_TEST_SUITE_P(
    IdleHint, TutorialStatesTest,
    ::testing::Values(SaveCase{"LevelTwo", kOver, 2, kTwoSame.c_str(), "wait 7\nexpect finger.visible == false\nwait 2",
                               "expect finger.visible == true\nexpect finger.state == \"Drag\""},
                      SaveCase{"LevelOne", kOver, 1, kTwoSame.c_str(), "wait 10", "expect finger.visible == false"}),
    [](const ::testing::TestParamInfo<SaveCase>& info) { return std::string(info.param.name); });

}  // namespace
