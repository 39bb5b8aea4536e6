// The state dump only reads: a run that reads the state every frame must leave the same
// game, and the same save, as a run that never looks.
#include <gtest/gtest.h>

#include "../support/EngineFixture.h"
#include "app/CommandLine.h"
#include "app/harness/Harness.h"
#include "engine/storage/Files.h"
#include "engine/storage/SettingsStore.h"

namespace {

app::Options Options(const std::string& name, bool dev) {
  app::Options o;
  o.headless = true;
  o.dev = dev;
  o.dataDir = testing_support::FreshFolder(name).string();
  o.seed = 5;
  o.now = engine::DateTime::ParseIso8601("2026-12-23T08:00:00+09:00");
  return o;
}

// Every key of the settings store a run left behind and the save files, as "key=value" lines.
std::string SavesLeft(const std::string& folder) {
  engine::SettingsStore store(folder + "/settings.db");
  std::string out;
  for (const std::string& key : store.Keys())
    out += key + "=" + (store.FindInt(key) ? std::to_string(*store.FindInt(key)) : store.GetString(key)) + "\n";
  for (const char* file : {"GameSave1.dat", "GameSave2.dat"})
    out += std::string(file) + "=" + engine::ReadWholeFile(folder + "/" + file).value_or("(none)") + "\n";
  return out;
}

// Reading the highest bird during the boot used to make an empty record for the boot
// scene, and reading it in the game scene made that scene's record (and stamped its
// times) earlier than the game would: both reached every later save.
TEST(GameDumpTest, ReadingTheStateEveryFrameLeavesTheSameSave) {
  const std::string play = "press ButtonBuyLvMin\nframes 30\nrestart\nframes 120\nquit\n";
  std::string looking;
  for (int i = 0; i < 150; ++i) looking += "frames 1\nexpect frame > 0\n";
  for (const bool dev : {false, true}) {
    SCOPED_TRACE(dev ? "files" : "store");
    const std::string mode = dev ? "-dev" : "-store";
    const app::Options quiet = Options("dump-quiet" + mode, dev), watched = Options("dump-watched" + mode, dev);
    EXPECT_EQ(app::Harness(quiet).RunText("frames 150\n" + play), 0);
    EXPECT_EQ(app::Harness(watched).RunText(looking + play), 0);
    const std::string left = SavesLeft(quiet.dataDir);
    EXPECT_NE(left.find("\"Money\":\"1040\""), std::string::npos) << left;  // the buy was saved
    EXPECT_EQ(SavesLeft(watched.dataDir), left);
  }
}

// saveSlotsEqual tells whether both slots hold the same text, in the settings store or,
// in development mode, in the two files.
TEST(GameDumpTest, SaveSlotsEqualComparesTheSlotsWhereverTheyAre) {
  for (const bool dev : {false, true}) {
    SCOPED_TRACE(dev ? "files" : "store");
    const app::Options o = Options(std::string("slots-equal-") + (dev ? "dev" : "store"), dev);
    EXPECT_EQ(app::Harness(o).RunText("expect saveSlotsEqual == false\n"
                                      "until started == true 5\nrestart\nuntil started == true 5\n"
                                      "expect saveSlotsEqual == true\n"),
              0);
  }
}

}  // namespace
