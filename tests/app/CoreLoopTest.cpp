// The drop decisions of a picked-up bird and of a running bird's ghost, played through
// the harness on a small board: each case is a save, the moves and what must hold after.
#include <gtest/gtest.h>

#include "../support/SavePlay.h"

namespace {

using testing_support::kBird;
using testing_support::kSameAndOther;
using testing_support::kTwoSame;
using testing_support::kWithBox;
using testing_support::PlaceRecords;
using testing_support::SaveCase;

// Shared by all the cases in the table, so their outcomes differ only through the number after it,
// the board and the moves. That number is 3 everywhere except in TrackFull, where 1 leaves no room
// beside the bird that already runs.
constexpr int kPastTheTutorial = 495;

// Holds no state of its own: the board, the moves and the expected result all come from the case.
class DropTest : public ::testing::TestWithParam<SaveCase> {};

TEST_P(DropTest, TheDropLandsWhereTheRulesSay) {
  // The case's expect lines do the checking while the save is played. Here only the result is
  // seen, 0 when the play succeeded, so the name is printed to tell which case failed.
  EXPECT_EQ(testing_support::PlaySave(GetParam()), 0) << GetParam().name;
}

// Two equal birds that do not merge, as Bird1_40 ends the chain. Both places look the same before
// and after the drop, and exp staying at 0 confirms that no merge was counted.
const std::string kLastTwo = PlaceRecords({{0, R"({"BirdID":"Bird1_40"})"}, {1, R"({"BirdID":"Bird1_40"})"}});
// The only bird on the board is also the highest, so the sale is refused and the money stays at
// 1000. In SellAnotherBird a Bird1_1 goes while a Bird1_2 remains, and the money ends at 1960.
const std::string kHighest = PlaceRecords({{0, R"({"BirdID":"Bird1_2"})"}});
// The bird of place 1 is saved in mid-run, so it takes up a run place before any move is made.
// TrackFull needs that to refuse the bird of place 0, and OtherBirdRunning to show that a drop on
// a runner's place does not swap the two.
const std::string kOneRunning = PlaceRecords(
    {{0, kBird}, {1, R"({"BirdID":"Bird1_2","IsRun":true,"BirdFlySaveState":{"Pos":{"x":0,"y":6.6},"State":5}})"}});

// In the ghost cases the first drag sends the bird running and the next one drags its ghost. A
// ghost merges with an equal bird, which ends the run: in TwoRunnersMerged two runners become one
// idle Bird1_2 and the count falls from 2 to 0. Over another bird or an empty place the runner
// keeps running, where an idle bird would swap or move. The case names become test names, so they
// must be unique and made of letters, digits or underscores.
INSTANTIATE_TEST_SUITE_P(
    Board, DropTest,
    ::testing::Values(
        SaveCase{"TrackWithRoom", kPastTheTutorial, 3, kTwoSame.c_str(), "drag_place_track 0",
                 "expect places.0.state == \"Running\"\nexpect nowRunPlaceCount == 1"},
        SaveCase{"TrackFull", kPastTheTutorial, 1, kOneRunning.c_str(), "drag_place_track 0",
                 "expect places.0.state == \"Idle\"\nexpect nowRunPlaceCount == 1"},
        SaveCase{"SellAnotherBird", kPastTheTutorial, 3, kSameAndOther.c_str(), "drag_place_sell 0",
                 "expect places.0.bird == null\nexpect money == 1960"},
        SaveCase{"SellTheHighestBird", kPastTheTutorial, 3, kHighest.c_str(), "drag_place_sell 0",
                 "expect places.0.bird == \"Bird1_2\"\nexpect money == 1000"},
        SaveCase{"OwnPlace", kPastTheTutorial, 3, kTwoSame.c_str(), "drag_place 0 0",
                 "expect places.0.state == \"Idle\"\nexpect places.0.bird == \"Bird1_1\""},
        SaveCase{"EmptyPlace", kPastTheTutorial, 3, kTwoSame.c_str(), "drag_place 0 3",
                 "expect places.0.bird == null\nexpect places.3.bird == \"Bird1_1\"\n"
                 "expect save.SceneDatas.1.PlaceState.3.BirdID == \"Bird1_1\""},
        SaveCase{"Box", kPastTheTutorial, 3, kWithBox.c_str(), "drag_place 0 1",
                 "expect places.0.box == \"Common\"\nexpect places.0.boxBird == \"Bird1_3\"\n"
                 "expect places.1.bird == \"Bird1_1\"\nexpect save.SceneDatas.1.PlaceState.0.BoxType == 1"},
        SaveCase{"SameBird", kPastTheTutorial, 3, kTwoSame.c_str(), "drag_place 0 1",
                 "expect places.1.bird == \"Bird1_2\"\nexpect places.0.bird == null\nexpect exp == 1"},
        SaveCase{"OtherBird", kPastTheTutorial, 3, kSameAndOther.c_str(), "drag_place 0 1",
                 "expect places.0.bird == \"Bird1_2\"\nexpect places.1.bird == \"Bird1_1\""},
        SaveCase{"LastOfTheChain", kPastTheTutorial, 3, kLastTwo.c_str(), "drag_place 0 1",
                 "expect places.0.bird == \"Bird1_40\"\nexpect places.1.bird == \"Bird1_40\"\nexpect exp == 0"},
        SaveCase{"OtherBirdRunning", kPastTheTutorial, 3, kOneRunning.c_str(), "drag_place 0 1",
                 "expect places.0.bird == \"Bird1_1\"\nexpect places.1.state == \"Running\""},
        // A running bird's ghost.
        SaveCase{
            "GhostOnSameIdleBird", kPastTheTutorial, 3, kTwoSame.c_str(), "drag_place_track 0\ndrag_place 0 1",
            "expect places.1.bird == \"Bird1_2\"\nexpect places.1.state == \"Idle\"\nexpect nowRunPlaceCount == 0"},
        SaveCase{"GhostOnOtherBird", kPastTheTutorial, 3, kSameAndOther.c_str(), "drag_place_track 0\ndrag_place 0 1",
                 "expect places.0.state == \"Running\"\nexpect places.1.bird == \"Bird1_2\""},
        SaveCase{"GhostOnEmptyPlace", kPastTheTutorial, 3, kTwoSame.c_str(), "drag_place_track 0\ndrag_place 0 3",
                 "expect places.0.state == \"Running\"\nexpect places.3.bird == null\nexpect nowRunPlaceCount == 1"},
        SaveCase{"GhostOnTrack", kPastTheTutorial, 3, kTwoSame.c_str(), "drag_place_track 0\ndrag_place_track 0",
                 "expect places.0.state == \"Running\"\nexpect nowRunPlaceCount == 1"},
        SaveCase{"GhostSold", kPastTheTutorial, 3, kSameAndOther.c_str(), "drag_place_track 0\ndrag_place_sell 0",
                 "expect places.0.bird == null\nexpect nowRunPlaceCount == 0\nexpect moneyPer == 0"},
        SaveCase{"TwoRunnersMerged", kPastTheTutorial, 3, kTwoSame.c_str(),
                 "drag_place_track 0\ndrag_place_track 1\ndrag_place 0 1",
                 "expect places.1.bird == \"Bird1_2\"\nexpect nowRunPlaceCount == 0"}),
    [](const ::testing::TestParamInfo<SaveCase>& info) { return std::string(info.param.name); });

}  // namespace
