// What must hold on the board between frames, checked on a real board played from a save:
// each case breaks one piece the way a bug would and names the invariant the check must
// report. The Debug harness runs the same check after every frame and stops the run at
// the frame that broke the board.
#include <gtest/gtest.h>

#include <functional>

#include "../support/SavePlay.h"
#include "engine/core/Assert.h"
#include "game/birds/Bird.h"
#include "game/birds/states/ABirdState.h"
#include "game/board/BirdCloner.h"
#include "game/board/BoardInvariants.h"
#include "game/board/Box.h"
#include "game/board/Place.h"
#include "game/board/PlaceGroup.h"
#include "game/core/BigFloat.h"
#include "game/economy/ValueSystem.h"
#include "game/scene/GameSystem.h"
#include "game/track/BirdFly.h"
#include "game/track/BirdFlyGroup.h"

namespace {

using namespace game;
using testing_support::PlaceRecords;
using testing_support::SaveCase;

// A ghost on place 0 (its runner on the track), an idle bird on place 1, a box on place 2.
const std::string kGhostBirdAndBox =
    PlaceRecords({{0, R"({"BirdID":"Bird1_1","IsRun":true,"BirdFlySaveState":{"Pos":{"x":4.4,"y":-2.5},"State":1}})"},
                  {1, R"({"BirdID":"Bird1_2"})"},
                  {2, R"({"BoxType":1,"BirdID":"Bird1_3"})"}});

const SaveCase kBoard{"BoardInvariants", 495, 3, kGhostBirdAndBox.c_str(), "", ""};

// The scene's parts, as the frame check reads them.
BoardInvariants::Parts SceneParts() {
  BoardInvariants::Parts parts;
  parts.board = GameSystem::Board();
  parts.track = GameSystem::Track();
  parts.cloner = GameSystem::Cloner();
  parts.money = &ValueSystem::Instance().Money();
  return parts;
}

Place& At(int i) { return *GameSystem::Board()->Places[size_t(i)]; }
BirdFlyGroup& Track() { return *GameSystem::Track(); }

struct Breakage {
  const char* name;
  // Breaks one thing and gives back what puts it right again.
  std::function<std::function<void()>(BoardInvariants::Parts&)> breakIt;
  const char* report;  // what the broken invariant's line must say
};

void PrintTo(const Breakage& b, std::ostream* os) { *os << b.name; }

class BoardInvariantsTest : public ::testing::TestWithParam<Breakage> {};

TEST_P(BoardInvariantsTest, TheCheckNamesTheBrokenInvariantAndWhere) {
  app::Harness harness(testing_support::SaveOptions(kBoard));
  ASSERT_EQ(harness.RunText("until started == true 5\nwait 0.5\nexpect places.0.state == \"Running\"\n"
                            "expect places.2.box == \"Common\"\nexpect nowRunPlaceCount == 1\n"),
            0);
  BoardInvariants::Parts parts = SceneParts();
  ASSERT_EQ(BoardInvariants::FirstBroken(parts), std::nullopt);
  const std::function<void()> putRight = GetParam().breakIt(parts);
  const std::optional<std::string> broken = BoardInvariants::FirstBroken(parts);
  ASSERT_TRUE(broken.has_value());
  EXPECT_EQ(*broken, std::string("board invariant broken: ") + GetParam().report);
  if (!putRight) return;
  putRight();
  EXPECT_EQ(BoardInvariants::FirstBroken(SceneParts()), std::nullopt);
}

const BigFloat kInDebt(-5);

INSTANTIATE_TEST_SUITE_P(
    Board, BoardInvariantsTest,
    ::testing::Values(
        // A move or a swap that forgot to tell the bird where it now stands.
        Breakage{"BirdPointsAtAnotherPlace",
                 [](auto&) {
                   At(1).Bird->Place = &At(3);
                   return [] { At(1).Bird->Place = &At(1); };
                 },
                 "a place's bird points back at it: place 1 holds Bird1_2, whose place is place 3"},
        Breakage{"BirdLeftUnderAnotherPlace",
                 [](auto&) {
                   At(1).Bird->Object().SetParent(&At(3).Object(), true);
                   return [] { At(1).Bird->Object().SetParent(&At(1).Object(), true); };
                 },
                 "a place's bird stands on it: place 1's Bird1_2 hangs under another object"},
        Breakage{"BoxPointsAtAnotherPlace",
                 [](auto&) {
                   At(2).Box->Place = &At(4);
                   return [] { At(2).Box->Place = &At(2); };
                 },
                 "a place's box points back at it: place 2 holds a box whose place is place 4"},
        Breakage{"BirdAndBoxOnOnePlace",
                 [](auto&) {
                   At(1).Box = At(2).Box;
                   return [] { At(1).Box = nullptr; };
                 },
                 "one thing per place: place 1 holds a bird and a box"},
        Breakage{"GhostWithoutItsRunner",
                 [](auto&) {
                   BirdFly* runner = std::exchange(At(0).Bird->BirdFly, nullptr);
                   return [runner] { At(0).Bird->BirdFly = runner; };
                 },
                 "every ghost has its runner: place 0's Bird1_1 (Running) has no runner"},
        Breakage{"IdleBirdWithARunner",
                 [](auto&) {
                   At(1).Bird->BirdFly = At(0).Bird->BirdFly;
                   return [] { At(1).Bird->BirdFly = nullptr; };
                 },
                 "only a ghost has a runner: place 1's Bird1_2 (Idle) has a runner but is in no running state"},
        Breakage{"GhostWhoseRunnerLeftTheTrack",
                 [](auto&) {
                   auto runners = std::exchange(Track().BirdFlies, {});
                   Track().nowRunPlaceCount = 0;
                   return [runners] {
                     Track().BirdFlies = runners;
                     Track().nowRunPlaceCount = 1;
                   };
                 },
                 "every ghost has its runner: place 0's Bird1_1 (Running)'s runner is not on the track"},
        // A bird that left the board without taking its runner off the track.
        Breakage{"RunnerWithoutItsGhost",
                 [](auto&) {
                   Bird* ghost = std::exchange(At(0).Bird, nullptr);
                   return [ghost] { At(0).Bird = ghost; };
                 },
                 "every runner has its ghost: runner 0 (Bird1_1) has no bird on the board"},
        Breakage{"RunnerCountDrifts",
                 [](auto&) {
                   ++Track().nowRunPlaceCount;
                   return [] { --Track().nowRunPlaceCount; };
                 },
                 "the runner count is the runners: nowRunPlaceCount is 2 with 1 runners on the track"},
        Breakage{"MoneyBelowZero",
                 [](auto& parts) {
                   parts.money = &kInDebt;
                   return std::function<void()>{};
                 },
                 "money is never negative: money is -5"},
        Breakage{"PlacesOutOfOrder",
                 [](auto&) {
                   std::swap(GameSystem::Board()->Places[3], GameSystem::Board()->Places[4]);
                   return [] { std::swap(GameSystem::Board()->Places[3], GameSystem::Board()->Places[4]); };
                 },
                 "places are numbered in board order: the place at index 3 is numbered 4"},
        // A state made for another bird, entered into this bird's machine, would move the
        // other bird. Nothing can put that right, and nothing needs to: the game is
        // dropped without another frame.
        Breakage{"StateMadeForAnotherBird",
                 [](auto&) {
                   game::Bird* bird = At(1).Bird;
                   bird->BirdStateContext->Enter(std::make_unique<BirdState>(At(0).Bird));
                   return std::function<void()>{};
                 },
                 "a machine's state acts on its owner: place 1's Bird1_2 runs a state made for another bird (its "
                 "state is None)"}),
    [](const ::testing::TestParamInfo<Breakage>& info) { return std::string(info.param.name); });

// The game scene carries the board check wherever checked invariants are on (the Debug
// build every scenario and harness test runs on), and only there.
TEST(BoardCheckTest, TheGameSceneIsCheckedWhereverChecksAreOn) {
  app::Harness harness(testing_support::SaveOptions(kBoard));
  ASSERT_EQ(harness.RunText("until started == true 5\n"), 0);
  EXPECT_EQ(harness.Game()->Engine().frameChecks.Count(), engine::kAssertsOn ? 1u : 0u);
}

// A bug that breaks the board stops the run in the frame it broke it, with the line that
// says what broke, instead of passing unseen until something else goes wrong.
TEST(BoardCheckDeathTest, TheHarnessStopsAtTheFrameThatBrokeTheBoard) {
  if constexpr (!engine::kAssertsOn) GTEST_SKIP() << "checked invariants are off in this build";
  GTEST_FLAG_SET(death_test_style, "threadsafe");
  EXPECT_DEATH(
      {
        app::Harness harness(testing_support::SaveOptions(kBoard));
        (void)harness.RunText("until started == true 5\n");
        At(1).Bird->Place = &At(3);
        harness.Game()->Engine().Tick(app::Harness::kStep);
      },
      "board invariant broken: a place's bird points back at it: place 1 holds Bird1_2, whose place is place 3");
}

}  // namespace
