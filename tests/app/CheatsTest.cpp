// The debug cheat switch through whole runs: off, a player's game (no cheat buttons,
// analytics sent); on, the two cheat buttons, ten billion counted up on the display in
// ten steps, and not one analytics event, in the dump or in the file.
#include <gtest/gtest.h>

#include <fstream>
#include <set>

#include "../support/EngineFixture.h"
#include "app/CommandLine.h"
#include "app/harness/Harness.h"
#include "game/core/DebugMode.h"

namespace {

app::Options CheatOptions(const std::string& name, bool cheats) {
  app::Options o;
  o.headless = true;
  o.dataDir = testing_support::FreshFolder(name).string();
  o.lang = "en_US";
  o.seed = 11;
  o.now = engine::DateTime::ParseIso8601("2026-12-23T08:00:00+09:00");
  o.save = std::string(FEATHERLOOP_TEST_DATA) + "/scenarios/saves/cheats_board.json";
  o.cheats = cheats;
  return o;
}

// From the save: a merge of the two sparrows into a chick, a kind never owned.
constexpr const char* kMergeIntoANewKind =
    "until started == true 5\n"
    "drag_place 0 1\nwait 0.7\n"
    "expect places.1.bird == \"Bird1_2\"\n"
    "until popups.open contains \"NewBird\" 2\n"
    "press PopupNewBird/ButtonX\nframes 2\n"
    "expect popups.open.length == 0\n";

size_t FileLines(const std::string& path) {
  std::ifstream in(path);
  size_t n = 0;
  for (std::string line; std::getline(in, line);) ++n;
  return n;
}

TEST(CheatsTest, WithTheSwitchOffThereAreNoCheatButtonsAndAnalyticsAreSent) {
  const app::Options o = CheatOptions("cheats-off", false);
  app::Harness h(o);
  ASSERT_EQ(h.RunText(std::string(kMergeIntoANewKind) + "expect cheats == false\n"), 0);
  engine::Engine& e = h.Game()->Engine();
  EXPECT_EQ(e.scenes.FindObject("AddMoneyCheatButton"), nullptr);
  EXPECT_EQ(e.scenes.FindObject("CloneAllDifferent"), nullptr);
  EXPECT_NE(e.scenes.FindObject("ButtonOption"), nullptr) << "the HUD's own buttons are there";
  game::DebugMode::Instance()->CheatAddMoney();
  game::DebugMode::Instance()->CloneAllDifferent();
  const nlohmann::json dump = h.Dump();
  EXPECT_EQ(dump["money"], "1000");
  EXPECT_EQ(dump["places"][0]["bird"], nullptr) << "the board is as the merge left it";
  EXPECT_FALSE(dump["analytics"].empty());
  EXPECT_EQ(FileLines(o.dataDir + "/analytics.jsonl"), dump["analytics"].size());
}

TEST(CheatsTest, WithTheSwitchOnTheMoneyCountsUpInTenStepsAndNothingReachesAnalytics) {
  if (!game::DebugMode::CheatsBuilt()) GTEST_SKIP() << "this build has no cheats";
  const app::Options o = CheatOptions("cheats-on", true);
  app::Harness h(o);
  ASSERT_EQ(h.RunText(std::string(kMergeIntoANewKind) + "expect cheats == true\npress AddMoneyCheatButton\n"), 0);
  // The press ran one frame; the display counts up a step every 0.025 s from there.
  std::vector<std::string> shown{h.Dump()["showMoney"].get<std::string>()};
  for (int frame = 0; frame < 60; ++frame) {
    h.Game()->Engine().Tick(app::Harness::kStep);
    const std::string now = h.Dump()["showMoney"];
    if (now != shown.back()) shown.push_back(now);
  }
  EXPECT_EQ(h.Dump()["money"], "10000001000");
  ASSERT_EQ(shown.size(), 10u) << "the first step and nine more";
  EXPECT_EQ(shown.front(), "1000001000");
  EXPECT_EQ(shown.back(), "10000001000");
  EXPECT_TRUE(h.Dump()["analytics"].empty());
  EXPECT_FALSE(std::filesystem::exists(o.dataDir + "/analytics.jsonl")) << "no line written";
}

// A player's build refuses the switch on the command line, before anything runs.
TEST(CheatsTest, TheCommandLineTakesTheSwitchOnlyInABuildWithCheats) {
  const app::ParseResult r = app::ParseCommandLine({"--headless", "--cheats"});
  if (game::DebugMode::CheatsBuilt()) {
    EXPECT_TRUE(r.error.empty()) << r.error;
    EXPECT_TRUE(r.options.cheats);
  } else {
    EXPECT_NE(r.error.find("-DFEATHERLOOP_CHEATS=OFF"), std::string::npos) << r.error;
  }
  EXPECT_FALSE(app::ParseCommandLine({"--headless"}).options.cheats);
}

}  // namespace
