// A disk that fails in the middle of a save: at every write of it in turn (each slot, the
// flag, the commits and syncs under them), once or from then on. After each, the next
// start reads the newest save whose text reached the slot read first, and no slot holds a
// newer text than the one the flag names.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "../support/EngineFixture.h"
#include "../support/FaultyDisk.h"
#include "../support/RefusingSlots.h"
#include "engine/storage/Files.h"
#include "game/save/PlayerDataSystem.h"
#include "game/save/SettingsSystem.h"

namespace {

using namespace game;
namespace fs = std::filesystem;

// Where a fault strikes: a save file (in development mode), or the n-th write of the
// settings database during the save.
struct Step {
  std::string name;
  bool file = false;
  bool primaryFile = false;
  int write = 0;
};

class SaveFaultsTest : public ::testing::Test {
 protected:
  void TearDown() override {
    engine_.reset();
    SingletonRegistry::ResetAll();
  }
  void Start(bool dev) {
    engine_.reset();
    SingletonRegistry::ResetAll();
    engine::EngineConfig config;
    config.catalogRoot = testing_support::BuiltCatalog();
    config.dataFolder = folder_;
    config.developmentMode = dev;
    config.deterministicLoads = true;
    config.wallClock =
        std::make_unique<engine::VirtualWallClock>(*engine::DateTime::ParseIso8601("2026-12-23T09:00:00+09:00"));
    engine_ = std::make_unique<engine::Engine>(std::move(config));
    PlayerDataSystem::Instance().Init();
  }
  void Fresh(bool dev) {
    engine_.reset();
    folder_ = testing_support::FreshFolder("save-faults");
    Start(dev);
  }
  void SaveMoney(int money) {
    PlayerDataSystem::Instance().SetMoney(BigFloat(money));
    PlayerDataSystem::Instance().Save();
  }
  std::string Money() { return PlayerDataSystem::Instance().GetMoney().ToString(); }

  // The money of a slot's text ("" when it holds none that reads).
  std::string MoneyIn(bool dev, int slot) {
    const std::string key = "GameSave" + std::to_string(slot);
    const std::string text =
        dev ? engine::ReadWholeFile(folder_ / (key + ".dat")).value_or("") : SettingsSystem::Store().GetString(key);
    PlayerData d;
    std::string error;
    if (!ParseSaveText(text, 0, d, error) || !d.SceneDatas.count(1)) return "";
    return d.SceneDatas.at(1).Money;
  }

  // The writes of one save after the first, counted on a healthy disk.
  std::vector<Step> Steps(bool dev) {
    Fresh(dev);
    SaveMoney(1);
    disk_.Count();
    SaveMoney(2);
    std::vector<Step> steps;
    if (dev) {
      steps.push_back({"the primary file", true, true});
      steps.push_back({"the backup file", true, false});
    }
    for (int n = 1; n <= disk_.Seen(); ++n)
      steps.push_back({"database write " + std::to_string(n) + " of " + std::to_string(disk_.Seen()), false, false, n});
    return steps;
  }

  // The save's file that the step names refuses every write while `refuse` holds.
  fs::path FileOf(const Step& s) const {
    return s.primaryFile ? fs::path(EditorMaster::UsePath()) : fs::path(EditorMaster::UsePathBackup());
  }

  testing_support::FaultyDisk disk_;
  fs::path folder_;
  std::unique_ptr<engine::Engine> engine_;
};

TEST_F(SaveFaultsTest, AFailureAtAnyWriteOfASaveLeavesTheNewestSaveThatReachedTheFirstSlot) {
  for (const bool dev : {false, true}) {
    const std::vector<Step> steps = Steps(dev);
    ASSERT_GE(steps.size(), dev ? 3u : 3u);  // each slot and the flag write at least once
    for (const Step& step : steps) {
      for (const bool fromThenOn : {false, true}) {
        SCOPED_TRACE(std::string(dev ? "files: " : "store: ") + step.name + (fromThenOn ? ", from then on" : ", once"));
        Fresh(dev);
        SaveMoney(1);  // a save that completed
        fs::path refused;
        if (step.file) {
          refused = FileOf(step);
          ASSERT_TRUE(testing_support::RefuseFile(refused));
        } else {
          disk_.FailAt(step.write, fromThenOn);
        }
        const int failedBefore = disk_.Failed();
        SaveMoney(2);  // the save the disk fails in
        EXPECT_TRUE(step.file || disk_.Failed() > failedBefore) << "the fault never struck";
        if (!fromThenOn) {
          if (step.file) {
            ASSERT_TRUE(testing_support::AllowFile(refused));
          }
          disk_.Heal();
          SaveMoney(3);  // the next save, on a disk that works again
        }
        Start(dev);  // the next start, on the disk as it now is
        const std::string loaded = Money();
        if (fromThenOn) {
          EXPECT_TRUE(loaded == "1" || loaded == "2") << loaded;
        } else {
          EXPECT_EQ(loaded, "3");
        }
        disk_.Heal();
        if (step.file && fromThenOn) {
          ASSERT_TRUE(testing_support::AllowFile(refused));
        }
        // The slot the flag names holds what was loaded; the other is not newer.
        const int primary = SettingsSystem::IsLoadBackupData() ? 2 : 1;
        EXPECT_EQ(MoneyIn(dev, primary), loaded);
        const std::string other = MoneyIn(dev, 3 - primary);
        EXPECT_LE(std::stoi(other.empty() ? "0" : other), std::stoi(loaded));
      }
    }
  }
}

// The slots and the flag went to the disk as three transactions: three syncs of the log,
// and a moment between them when the flag disagreed with the slots.
TEST_F(SaveFaultsTest, ASaveOfTheStoreIsOneTransaction) {
  Fresh(false);
  SaveMoney(1);
  const bool flagBefore = SettingsSystem::IsLoadBackupData();
  disk_.Count();
  SaveMoney(2);
  EXPECT_EQ(disk_.Syncs(), 1);
  EXPECT_NE(SettingsSystem::IsLoadBackupData(), flagBefore);
  EXPECT_EQ(MoneyIn(false, 1), "2");
  EXPECT_EQ(MoneyIn(false, 2), "2");
}

}  // namespace
