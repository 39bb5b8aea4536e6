// The analytics of whole runs through the harness: the dump lists the events of the run,
// the file in the data folder keeps every run's events under one user, and a file that
// cannot be written costs one error line a run while the game goes on.
#include <gtest/gtest.h>

#include <fstream>

#include "../support/EngineFixture.h"
#include "app/CommandLine.h"
#include "app/harness/Harness.h"
#include "engine/storage/SettingsStore.h"

namespace {

// Not seeded: the user must come back from the settings store, not from the seed.
app::Options Unseeded(const std::string& name) {
  app::Options o;
  o.headless = true;
  o.dataDir = testing_support::FreshFolder(name).string();
  o.lang = "en_US";
  o.now = engine::DateTime::ParseIso8601("2026-12-23T08:00:00+09:00");
  return o;
}

// The two tutorial buys, then their merge into a new kind of bird.
constexpr const char* kFirstMinute =
    "until started == true 5\n"
    "press ButtonBuyLvMin\nwait 0.4\n"
    "press ButtonBuyLvMin\nwait 0.4\n"
    "drag_place 2 1\nwait 1.2\n"
    "expect places.1.bird == \"Bird1_2\"\n";

TEST(AnalyticsRunTest, TheFileKeepsOneUserAcrossRestartsAndTheDumpListsTheRunsEvents) {
  const app::Options o = Unseeded("analytics-restarts");
  EXPECT_EQ(app::Harness(o).RunText("until started == true 5\n"
                                    "press ButtonBuyLvMin\nwait 0.4\n"
                                    "expect analytics.length == 1\n"
                                    "expect analytics.0.name == \"FinishTips_ClickBuy1st\"\n"
                                    "restart\nuntil started == true 5\n"
                                    "expect analytics.length == 0\n"
                                    "press ButtonBuyLvMin\nwait 0.4\n"
                                    "drag_place 2 1\nwait 1.2\n"
                                    "crash\nuntil started == true 5\nwait 0.4\n"
                                    "expect analytics.length == 0\n"
                                    "drag_place_track 1\nwait 0.4\n"
                                    "expect analytics.length == 1\n"
                                    "expect errors.length == 0\n"),
            0);
  const std::string user = engine::SettingsStore(o.dataDir + "/settings.db").GetString("DeviceId");
  ASSERT_FALSE(user.empty());
  std::ifstream in(o.dataDir + "/analytics.jsonl");
  std::vector<std::string> names;
  for (std::string line; std::getline(in, line);) {
    const nlohmann::json event = nlohmann::json::parse(line, nullptr, false);
    ASSERT_TRUE(event.is_object()) << "not one object a line: " << line;
    EXPECT_EQ(event.size(), 4u) << line;
    EXPECT_EQ(event.value("user", ""), user) << line;
    EXPECT_TRUE(engine::DateTime::ParseIso8601(event.value("time", ""))) << line;
    EXPECT_TRUE(event["data"].is_object()) << line;
    names.push_back(event.value("name", ""));
  }
  EXPECT_EQ(names, (std::vector<std::string>{"FinishTips_ClickBuy1st", "FinishTips_ClickBuy1st, ClickBuy2nd",
                                             "NewBird_2", "FinishTips_ClickBuy1st, ClickBuy2nd, DragToMerge1",
                                             "FinishTips_ClickBuy1st, ClickBuy2nd, DragToMerge1, DragToTrack1"}));
}

TEST(AnalyticsRunTest, AFileThatCannotBeWrittenIsOneErrorARunAndTheGameGoesOn) {
  const app::Options o = Unseeded("analytics-unwritable");
  std::filesystem::create_directories(o.dataDir + "/analytics.jsonl");  // the file's name is taken
  EXPECT_EQ(app::Harness(o).RunText(std::string(kFirstMinute) + "expect analytics.length == 4\n"
                                                                "expect errors.length == 1\n"
                                                                "expect errors.0 contains \"analytics.jsonl\"\n"
                                                                "restart\nuntil started == true 5\nwait 0.4\n"
                                                                "drag_place_track 1\nwait 0.4\n"
                                                                "expect places.1.state == \"TutorialRunning\"\n"
                                                                "expect errors.length == 2\n"),
            0);
}

}  // namespace
