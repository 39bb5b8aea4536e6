// The save as a player meets it: what a start reads back after the game was killed,
// played through the harness on the real game.
#include <gtest/gtest.h>

#include <fstream>

#include "../support/EngineFixture.h"
#include "../support/RefusingSlots.h"
#include "app/CommandLine.h"
#include "app/harness/Harness.h"
#include "engine/storage/Files.h"
#include "engine/storage/SettingsStore.h"

namespace {

// Past the tutorial, 1000 to spend, three sparrows: a buy lands on the last free place.
constexpr const char* kSeed =
    R"({"FeatureTip":495,"SceneDatas":{"1":{"Money":"1000","Level":1,"BirdHave":["Bird1_1"],)"
    R"("MaxBird":"Bird1_1","PlaceState":{"0":{"BirdID":"Bird1_1"},"1":{"BirdID":"Bird1_1"},"2":{"BirdID":"Bird1_1"}}}}})";

app::Options Options(const std::filesystem::path& folder, bool dev) {
  app::Options o;
  o.headless = true;
  o.dev = dev;
  o.dataDir = folder.string();
  o.seed = 5;
  o.now = engine::DateTime::ParseIso8601("2026-12-23T08:00:00+09:00");
  return o;
}

// Both slots hold the seed, as after a save on the phone; the flag names slot 1 primary.
void SeedBothSlots(const std::filesystem::path& folder, bool dev) {
  std::string error;
  if (dev) {
    for (const char* name : {"GameSave1.dat", "GameSave2.dat"})
      ASSERT_TRUE(engine::WriteFileAtomic(folder / name, kSeed, error));
    return;
  }
  engine::SettingsStore store((folder / "settings.db").string());
  ASSERT_TRUE(store.SetString("GameSave1", kSeed) && store.SetString("GameSave2", kSeed));
}

// A buy and a merge, then the process is killed; the next start must show both. The
// backup slot refused every write: a save that flipped the slot flag anyway made the
// next start read the untouched backup, and the buy and the merge were gone.
TEST(SaveSlotsTest, ARefusingBackupSlotLosesNoProgressAcrossAKill) {
  for (const bool dev : {false, true}) {
    SCOPED_TRACE(dev ? "files" : "store");
    const auto folder = testing_support::FreshFolder(std::string("refusing-backup-") + (dev ? "dev" : "store"));
    SeedBothSlots(folder, dev);
    ASSERT_TRUE(dev ? testing_support::RefuseFile(folder / "GameSave2.dat")
                    : testing_support::RefuseStoreKey(folder / "settings.db", "GameSave2"));
    EXPECT_EQ(app::Harness(Options(folder, dev))
                  .RunText("until started == true 5\nwait 0.5\n"
                           "press ButtonBuyLvMin\nwait 0.5\n"
                           "drag_place 0 1\nwait 0.7\n"
                           "expect money == 40\nexpect exp == 1\nexpect places.1.bird == \"Bird1_2\"\n"
                           "expect errors.0 contains \"could not be written to\"\nexpect saveSlotsEqual == false\n"
                           "crash\nuntil started == true 5\n"
                           "expect money == 40\nexpect exp == 1\nexpect places.1.bird == \"Bird1_2\"\n"
                           "expect places.0.bird == null\nexpect places.3.bird == \"Bird1_1\"\n"),
              0);
  }
}

// A kill right after a buy must find the buy whole in the save: the bird, the higher price
// and the money taken, or none of them. The bird and the buy count used to be saved
// before the money was taken, so the kill kept the bird and gave the money back.
struct BuyCase {
  const char* name;
  const char* seed;  // nullptr: a new game, whose first buy is the tutorial's
  const char* afterTheKill;
};

TEST(SaveSlotsTest, AKillRightAfterABuyKeepsTheBirdThePriceAndTheMoneyTaken) {
  const BuyCase cases[] = {
      {"normal buy", kSeed,
       "expect money == 40\nexpect buyCost == 1027\n"
       "expect save.SceneDatas.1.BirdBuyStates.Bird1_1.MoneyTimes == 1\n"
       "expect places.3.bird == \"Bird1_1\"\n"},
      {"tutorial buy", nullptr,
       "expect money == 1040\nexpect buyCost == 1027\n"
       "expect save.SceneDatas.1.BirdBuyStates.Bird1_1.MoneyTimes == 1\n"
       "expect places.2.bird == \"Bird1_1\"\n"},
  };
  for (const BuyCase& c : cases) {
    SCOPED_TRACE(c.name);
    const auto folder = testing_support::FreshFolder(std::string("buy-kill-") + (c.seed ? "normal" : "tutorial"));
    app::Options o = Options(folder, false);
    if (c.seed) {
      o.save = (folder / "seed.json").string();
      std::ofstream(o.save) << c.seed;
    }
    EXPECT_EQ(app::Harness(o).RunText(std::string("until started == true 5\nwait 1\n"
                                                  "press ButtonBuyLvMin\n"
                                                  "crash\nuntil started == true 5\n") +
                                      c.afterTheKill + "expect errors.length == 0\n"),
              0);
  }
}

}  // namespace
