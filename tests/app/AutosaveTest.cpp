// Idle play and a crash: the runners' earnings reach the save without any event that
// saves, at most about ten seconds behind; a board where nothing changes writes nothing.
#include <gtest/gtest.h>

#include <fstream>

#include "../support/EngineFixture.h"
#include "app/CommandLine.h"
#include "app/harness/Harness.h"
#include "game/core/BigFloat.h"
#include "game/scene/GameSystem.h"

namespace {

namespace fs = std::filesystem;

app::Options Options(const fs::path& folder) {
  app::Options o;
  o.headless = true;
  o.dataDir = folder.string();
  o.seed = 5;
  o.now = engine::DateTime::ParseIso8601("2026-12-23T08:00:00+09:00");
  return o;
}

// Level 3, past the tutorial: three run places; `places` holds the board.
std::string Seed(const char* places) {
  return std::string(R"({"FeatureTip":495,"SceneDatas":{"1":{"Money":"1000","Level":3,)") +
         R"("BirdHave":["Bird1_1","Bird1_2","Bird1_3"],"MaxBird":"Bird1_3","PlaceState":)" + places + "}}}";
}

game::BigFloat Money(const nlohmann::json& dump, const char* key = "money") {
  return game::BigFloat(dump.at(key).get<std::string>());
}

// An hour with three runners, a crash, and the restart showed 1,315 money instead of
// 30,050: nothing saved while the player only watched.
TEST(AutosaveTest, ACrashDuringIdlePlayLosesAtMostTenSecondsOfEarnings) {
  const fs::path folder = testing_support::FreshFolder("autosave-idle");
  app::Options seeded = Options(folder);
  seeded.save = (folder / "seed.json").string();
  // A full board: no box drops (which would save) onto it.
  std::ofstream(seeded.save) << Seed(
      R"({"0":{"BirdID":"Bird1_3","IsRun":true},"1":{"BirdID":"Bird1_3","IsRun":true},)"
      R"("2":{"BirdID":"Bird1_3","IsRun":true},"3":{"BirdID":"Bird1_1"},"4":{"BirdID":"Bird1_2"},)"
      R"("5":{"BirdID":"Bird1_1"}})");
  nlohmann::json before;
  {
    app::Harness play(seeded);
    ASSERT_EQ(play.RunText("until started == true 5\nexpect runners.length == 3\nwait 75\n"), 0);
    before = play.Dump();
  }  // dropped as a killed process is: no save on quit
  app::Harness again(Options(folder));
  ASSERT_EQ(again.RunText("until started == true 5\nexpect errors.length == 0\n"), 0);
  const nlohmann::json after = again.Dump();
  const game::BigFloat earned = Money(before) - game::BigFloat(1000);
  const game::BigFloat tenSeconds =
      Money(before, "moneyPer") * game::BigFloat(static_cast<int>(game::GameSystem::AUTOSAVE_SECONDS + 1));
  ASSERT_GT(earned, tenSeconds * game::BigFloat(3));  // enough play to tell
  EXPECT_TRUE(Money(after) >= Money(before) - tenSeconds) << before.at("money") << " before, " << after.at("money");
}

// The save is written when it would differ: a full board with no runner changes nothing,
// and its slots are not written again and again.
TEST(AutosaveTest, ABoardWhereNothingChangesIsNotWrittenAgain) {
  const fs::path folder = testing_support::FreshFolder("autosave-still");
  app::Options seeded = Options(folder);
  seeded.save = (folder / "seed.json").string();
  std::ofstream(seeded.save) << Seed(R"({"0":{"BirdID":"Bird1_1"},"1":{"BirdID":"Bird1_2"},"2":{"BirdID":"Bird1_3"},)"
                                     R"("3":{"BirdID":"Bird1_1"},"4":{"BirdID":"Bird1_2"},"5":{"BirdID":"Bird1_3"}})");
  ASSERT_EQ(
      app::Harness(seeded).RunText("until started == true 5\nwait 12\ndump early.json\nwait 40\ndump late.json\n"), 0);
  const auto read = [&](const char* name) { return nlohmann::json::parse(std::ifstream(folder / name)); };
  const nlohmann::json early = read("early.json"), late = read("late.json");
  EXPECT_EQ(late.at("settings"), early.at("settings"));
}

}  // namespace
