// The drop decisions of a picked-up bird and of a running bird's ghost, played through
// the harness on a small board: each case is a save, the moves and what must hold after.
#include <gtest/gtest.h>

#include <fstream>

#include "../support/EngineFixture.h"
#include "app/CommandLine.h"
#include "app/harness/Harness.h"

namespace {

struct DropCase {
  const char* name;
  int level;           // 1: four places and room for one runner; 3: six places, three runners
  const char* places;  // the save's place records
  const char* moves;   // scenario lines
  const char* expect;  // scenario lines
};

void PrintTo(const DropCase& c, std::ostream* os) { *os << c.name; }

// Place 0 holds the dragged bird unless a case says otherwise.
constexpr const char* kBird = R"({"BirdID":"Bird1_1"})";

std::string Save(const DropCase& c) {
  return std::string(R"({"FeatureTip":495,"SceneDatas":{"1":{"Money":"1000","Level":)") + std::to_string(c.level) +
         R"(,"BirdHave":["Bird1_1","Bird1_2","Bird1_40"],"MaxBird":"Bird1_2","PlaceState":)" + c.places + "}}}";
}

int Play(const DropCase& c) {
  app::Options o;
  o.headless = true;
  o.dataDir = testing_support::FreshFolder(std::string("drop-") + c.name).string();
  o.seed = 5;
  o.now = engine::DateTime::ParseIso8601("2026-12-23T08:00:00+09:00");
  o.save = o.dataDir + "/seed.json";
  std::ofstream(o.save) << Save(c);
  return app::Harness(o).RunText(std::string("until started == true 5\n") + c.moves + "\nwait 0.7\n" + c.expect +
                                 "\nexpect dragging == false\nexpect errors.length == 0\n");
}

std::string Places(std::initializer_list<std::pair<int, const char*>> records) {
  std::string out = "{";
  for (const auto& [i, r] : records) out += (out.size() > 1 ? "," : "") + ("\"" + std::to_string(i) + "\":") + r;
  return out + "}";
}

class DropTest : public ::testing::TestWithParam<DropCase> {};

TEST_P(DropTest, TheDropLandsWhereTheRulesSay) { EXPECT_EQ(Play(GetParam()), 0) << GetParam().name; }

const std::string kTwoSame = Places({{0, kBird}, {1, kBird}});
const std::string kSameAndOther = Places({{0, kBird}, {1, R"({"BirdID":"Bird1_2"})"}});
const std::string kWithBox = Places({{0, kBird}, {1, R"({"BoxType":1,"BirdID":"Bird1_3"})"}});
const std::string kLastTwo = Places({{0, R"({"BirdID":"Bird1_40"})"}, {1, R"({"BirdID":"Bird1_40"})"}});
const std::string kHighest = Places({{0, R"({"BirdID":"Bird1_2"})"}});
const std::string kOneRunning = Places(
    {{0, kBird}, {1, R"({"BirdID":"Bird1_2","IsRun":true,"BirdFlySaveState":{"Pos":{"x":0,"y":6.6},"State":5}})"}});

INSTANTIATE_TEST_SUITE_P(
    Board, DropTest,
    ::testing::Values(
        DropCase{"TrackWithRoom", 3, kTwoSame.c_str(), "drag_place_track 0",
                 "expect places.0.state == \"Running\"\nexpect nowRunPlaceCount == 1"},
        DropCase{"TrackFull", 1, kOneRunning.c_str(), "drag_place_track 0",
                 "expect places.0.state == \"Idle\"\nexpect nowRunPlaceCount == 1"},
        DropCase{"SellAnotherBird", 3, kSameAndOther.c_str(), "drag_place_sell 0",
                 "expect places.0.bird == null\nexpect money == 1100"},
        DropCase{"SellTheHighestBird", 3, kHighest.c_str(), "drag_place_sell 0",
                 "expect places.0.bird == \"Bird1_2\"\nexpect money == 1000"},
        DropCase{"OwnPlace", 3, kTwoSame.c_str(), "drag_place 0 0",
                 "expect places.0.state == \"Idle\"\nexpect places.0.bird == \"Bird1_1\""},
        DropCase{"EmptyPlace", 3, kTwoSame.c_str(), "drag_place 0 3",
                 "expect places.0.bird == null\nexpect places.3.bird == \"Bird1_1\"\n"
                 "expect save.SceneDatas.1.PlaceState.3.BirdID == \"Bird1_1\""},
        DropCase{"Box", 3, kWithBox.c_str(), "drag_place 0 1",
                 "expect places.0.box == \"Common\"\nexpect places.0.boxBird == \"Bird1_3\"\n"
                 "expect places.1.bird == \"Bird1_1\"\nexpect save.SceneDatas.1.PlaceState.0.BoxType == 1"},
        DropCase{"SameBird", 3, kTwoSame.c_str(), "drag_place 0 1",
                 "expect places.1.bird == \"Bird1_2\"\nexpect places.0.bird == null\nexpect exp == 1"},
        DropCase{"OtherBird", 3, kSameAndOther.c_str(), "drag_place 0 1",
                 "expect places.0.bird == \"Bird1_2\"\nexpect places.1.bird == \"Bird1_1\""},
        DropCase{"LastOfTheChain", 3, kLastTwo.c_str(), "drag_place 0 1",
                 "expect places.0.bird == \"Bird1_40\"\nexpect places.1.bird == \"Bird1_40\"\nexpect exp == 0"},
        DropCase{"OtherBirdRunning", 3, kOneRunning.c_str(), "drag_place 0 1",
                 "expect places.0.bird == \"Bird1_1\"\nexpect places.1.state == \"Running\""},
        // A running bird's ghost.
        DropCase{
            "GhostOnSameIdleBird", 3, kTwoSame.c_str(), "drag_place_track 0\ndrag_place 0 1",
            "expect places.1.bird == \"Bird1_2\"\nexpect places.1.state == \"Idle\"\nexpect nowRunPlaceCount == 0"},
        DropCase{"GhostOnOtherBird", 3, kSameAndOther.c_str(), "drag_place_track 0\ndrag_place 0 1",
                 "expect places.0.state == \"Running\"\nexpect places.1.bird == \"Bird1_2\""},
        DropCase{"GhostOnEmptyPlace", 3, kTwoSame.c_str(), "drag_place_track 0\ndrag_place 0 3",
                 "expect places.0.state == \"Running\"\nexpect places.3.bird == null\nexpect nowRunPlaceCount == 1"},
        DropCase{"GhostOnTrack", 3, kTwoSame.c_str(), "drag_place_track 0\ndrag_place_track 0",
                 "expect places.0.state == \"Running\"\nexpect nowRunPlaceCount == 1"},
        DropCase{"GhostSold", 3, kSameAndOther.c_str(), "drag_place_track 0\ndrag_place_sell 0",
                 "expect places.0.bird == null\nexpect nowRunPlaceCount == 0\nexpect moneyPer == 0"},
        DropCase{"TwoRunnersMerged", 3, kTwoSame.c_str(), "drag_place_track 0\ndrag_place_track 1\ndrag_place 0 1",
                 "expect places.1.bird == \"Bird1_2\"\nexpect nowRunPlaceCount == 0"}),
    [](const ::testing::TestParamInfo<DropCase>& info) { return std::string(info.param.name); });

}  // namespace
