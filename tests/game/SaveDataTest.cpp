/*
 * Checks that a player's save survives being written as text, parsed back, kept in two slots and
 * loaded again after a restart. The text tests pass a PlayerData tree straight through SaveText
 * and ParseSaveText. The slot tests run a whole engine on a folder of their own: Start destroys
 * the engine and the singletons and builds them again over that folder, so what Init then finds
 * came from disk. A completed save leaves the same text in GameSave1 and GameSave2, and a stored
 * flag, read by IsLoadBackupData, tells which of them the next Init tries first. The remaining
 * tests drive PlayerDataSystem's setters and read the results back, calling Init first.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <limits>

#include "../support/EngineFixture.h"
#include "../support/RefusingSlots.h"
#include "engine/core/Log.h"
#include "engine/storage/Files.h"
#include "game/save/PlayerDataSystem.h"
#include "game/save/SettingsSystem.h"

namespace {

using namespace game;

// The parse result is dereferenced untested, so iso has to be a literal that parses.
engine::DateTime At(const char* iso) { return *engine::DateTime::ParseIso8601(iso); }

// The values are picked so that a lossy step shows up in a comparison: money of 30 digits fits
// neither a 64-bit integer nor a double, the times carry fractions of a second, and the places
// cover a bird, a box without a bird and a runner in flight.
PlayerData FullTree() {
  PlayerData d(At("2026-12-23T09:15:30.1234567+09:00"));
  d.AppVersion = "0.1.0";
  d.FeatureTip = 37;
  d.FeatureDeco = TrackLand | Fence;
  SceneData s(At("2026-12-23T08:00:00.5+09:00"));
  s.Money = "123456789012345678901234567890";
  s.MoneyPer = "42";
  s.Level = 7;
  s.Exp = 13;
  // One tick of 100 ns past the full second; a writer or reader that stopped at microseconds would
  // drop it.
  s.SpeedUpEndTime = At("2026-12-23T10:00:00.0000001+09:00");
  s.BirdHave = {"Bird1_1", "Bird1_2"};
  s.MaxBird = "Bird1_2";
  s.PlaceState[0].BirdID = "Bird1_1";
  s.PlaceState[1] = {std::nullopt, eBoxType::AdsFree, false, {}};
  PlaceSaveState running;
  running.BirdID = "Bird1_2";
  running.IsRun = true;
  running.BirdFlySaveState = {{4.4f, -0.1f}, {0, 0, 180}, eBirdFlyState::UpperCircle};
  s.PlaceState[10] = running;
  s.BirdBuyStates = {{"Bird1_2", {3, true}}, {"Bird1_1", {1, false}}};
  d.SceneDatas.emplace(1, s);
  return d;
}

// The first read uses the offset the tree was built with, 9 * 3600 seconds for +09:00, so the
// trees can be compared whole. The second goes into the same, already filled tree and has to
// replace its times.
TEST(SaveTextTest, WrittenAndReadBackEqualToTheTickInLocalTime) {
  const PlayerData d = FullTree();
  PlayerData back;
  std::string error;
  ASSERT_TRUE(ParseSaveText(SaveText(d), 9 * 3600, back, error)) << error;
  EXPECT_EQ(back, d);
  EXPECT_EQ(back.SceneDatas.at(1).SpeedUpEndTime.ToIso8601(), "2026-12-23T10:00:00.0000001+09:00");
  // Read on a device in another zone: the same instant in that zone's local time.
  ASSERT_TRUE(ParseSaveText(SaveText(d), -5 * 3600, back, error)) << error;
  EXPECT_EQ(back.CloseAppTime.UtcTicks(), d.CloseAppTime.UtcTicks());
  // 09:15:30 at +09:00 is 00:15:30 UTC, and five hours earlier is 19:15:30 on the day before, so
  // the date changes while the ticks do not.
  EXPECT_EQ(back.CloseAppTime.ToIso8601(), "2026-12-22T19:15:30.1234567-05:00");
}

// Pins the exact text, so a renamed, reordered or retyped member fails here. Money is a string
// while Level is a number, an absent bird is null while an empty MaxBird is "", and the scene's
// three times all start as the time it was constructed with.
TEST(SaveTextTest, TheTextIsCompactInFieldOrderWithTypedValues) {
  PlayerData d(At("2026-12-23T09:00:00+09:00"));
  SceneData s(At("2026-12-23T09:00:00+09:00"));
  // Assigning an empty record creates place 0, so the expected text shows every default of a
  // place.
  s.PlaceState[0] = {};
  d.SceneDatas.emplace(1, s);
  EXPECT_EQ(SaveText(d),
            R"({"AppVersion":"","CloseAppTime":"2026-12-23T09:00:00+09:00","TutorialStep":0,"FeatureTip":0,)"
            R"("FeatureDeco":0,"SceneDatas":{"1":{"Money":"2000","MoneyPer":"0","Level":1,"Exp":0,)"
            R"("LeaveStageTime":"2026-12-23T09:00:00+09:00","SpeedUpEndTime":"2026-12-23T09:00:00+09:00",)"
            R"("Profit5XEndTime":"2026-12-23T09:00:00+09:00","BirdHave":[],"MaxBird":"","PlaceState":{"0":)"
            R"({"BirdID":null,"BoxType":0,"IsRun":false,"BirdFlySaveState":{"Pos":{"x":0.0,"y":0.0},)"
            R"("Angle":{"x":0.0,"y":0.0,"z":0.0},"State":0}}},"BirdBuyStates":{}}}})");
  // Floats are written in few digits: 4.4f widened to a double would print as 4.400000095, and a
  // whole number keeps ".0". The last check shows that the short text still reads back as the very
  // same float.
  EXPECT_EQ(FloatText(0.1f), "0.1");
  EXPECT_EQ(FloatText(4.4f), "4.4");
  EXPECT_EQ(FloatText(180), "180.0");
  EXPECT_EQ(FloatText(1e-8f), "1e-08");
  EXPECT_EQ(std::strtof(FloatText(0.3333333f).c_str(), nullptr), 0.3333333f);
}

// Scene 1 is not in the tree before the read. It is created with defaults, and its LeaveStageTime
// comes out as the time d was built with, not as zero.
TEST(SaveTextTest, MissingMembersKeepDefaultsAndUnknownOnesAreIgnored) {
  PlayerData d(At("2026-12-23T09:00:00+09:00"));
  std::string error;
  ASSERT_TRUE(ParseSaveText(R"({"SceneDatas":{"1":{"Level":3,"Hat":"red"}},"Extra":[1]})", 32400, d, error)) << error;
  const SceneData& s = d.SceneDatas.at(1);
  EXPECT_EQ(s.Level, 3);
  EXPECT_EQ(s.Money, "2000");
  EXPECT_EQ(s.LeaveStageTime.ToIso8601(), "2026-12-23T09:00:00+09:00");
}

// The texts fail at different depths: some are no JSON object, others are valid JSON with a value
// of the wrong kind. Money fails both as a string that is no number and as a bare number, "x" is
// no scene number, 9 lies past the last box type, and 1e999 is beyond even a double.
TEST(SaveTextTest, TextThatIsNoPlayerDataTreeIsRejected) {
  const char* bad[] = {
      "",
      "null",
      "[]",
      "{\"SceneDatas\":",
      R"({"SceneDatas":{"1":{"Money":"lots"}}})",
      R"({"SceneDatas":{"1":{"Money":12}}})",
      R"({"CloseAppTime":"yesterday"})",
      R"({"SceneDatas":{"x":{}}})",
      R"({"SceneDatas":{"1":{"PlaceState":{"0":{"BoxType":9}}}}})",
      R"({"SceneDatas":{"1":{"BirdHave":[1]}}})",
      R"({"FeatureTip":"3"})",
      R"({"FeatureTip":1e999})",
  };
  for (const char* text : bad) {
    PlayerData d;
    std::string error;
    EXPECT_FALSE(ParseSaveText(text, 0, d, error)) << text;
    EXPECT_FALSE(error.empty()) << text;
  }
}

// A runner's position beyond the largest float read as infinity and was written back as
// 0.0: the next start read another save than the one written (found by the fuzzer).
TEST(SaveTextTest, APositionBeyondTheFloatRangeIsBroughtToTheLargestAndWritesBackAsRead) {
  // Both signs are held at the limit of a float, and the limit itself reads unchanged. -4.4 shows
  // that ordinary values are left alone, and 1e-50, smaller than the smallest float above zero,
  // becomes 0.
  const struct {
    const char* y;
    float read;
  } cases[] = {
      {"-3000000000000000000000000000000000000000.0", -std::numeric_limits<float>::max()},
      {"4e38", std::numeric_limits<float>::max()},
      {"3.4028235e38", std::numeric_limits<float>::max()},
      {"-4.4", -4.4f},
      {"1e-50", 0.0f},
  };
  for (const auto& c : cases) {
    const std::string text = std::string(R"({"SceneDatas":{"1":{"PlaceState":{"0":{"BirdID":"Bird1_1","IsRun":true,)") +
                             R"("BirdFlySaveState":{"Pos":{"x":1.0,"y":)" + c.y + "}}}}}}}";
    PlayerData d, again;
    std::string error;
    ASSERT_TRUE(ParseSaveText(text, 0, d, error)) << c.y << ": " << error;
    EXPECT_EQ(d.SceneDatas.at(1).PlaceState.at(0).BirdFlySaveState.Pos.y, c.read) << c.y;
    // The clamped value must be stable: writing the tree and reading it again gives an equal tree,
    // which an infinity would not.
    ASSERT_TRUE(ParseSaveText(SaveText(d), 0, again, error)) << c.y << ": " << error;
    EXPECT_EQ(again, d) << c.y;
  }
}

// --- Slots -------------------------------------------------------------------------------

class SlotTest : public ::testing::Test {
 protected:
  void SetUp() override { Start(false); }
  void TearDown() override {
    engine_.reset();
    SingletonRegistry::ResetAll();
  }
  // Stands for closing and reopening the game. Call it again within a test to drop everything held
  // in memory; the saves stay, because the folder is chosen on the first call only.
  void Start(bool dev) {
    engine_.reset();
    SingletonRegistry::ResetAll();
    if (folder.empty())
      folder = testing_support::FreshFolder(::testing::UnitTest::GetInstance()->current_test_info()->name());
    engine::EngineConfig config;
    config.catalogRoot = testing_support::BuiltCatalog();
    config.dataFolder = folder;
    config.developmentMode = dev;
    config.deterministicLoads = true;
    // Each start gets a new clock set to the same instant, so two starts in one test can fall in
    // the same second.
    config.wallClock = std::make_unique<engine::VirtualWallClock>(At("2026-12-23T09:00:00+09:00"));
    engine_ = std::make_unique<engine::Engine>(std::move(config));
  }
  engine::SettingsStore& Store() { return SettingsSystem::Store(); }
  PlayerDataSystem& Players() { return PlayerDataSystem::Instance(); }

  std::filesystem::path folder;
  std::unique_ptr<engine::Engine> engine_;
};

// Init alone must not create a slot: the defaults live in memory until the first Save.
TEST_F(SlotTest, AFirstLaunchIsANewGameAndWritesNothing) {
  Players().Init();
  EXPECT_EQ(Players().GetMoney(), BigFloat(2000));
  EXPECT_EQ(Players().GetMoneyPer(), BigFloat(0));
  EXPECT_EQ(Players().GetLevel(), 1);
  EXPECT_EQ(Players().GetExp(), 0);
  EXPECT_TRUE(Players().Scene().PlaceState.empty());
  EXPECT_FALSE(Store().HasKey("GameSave1"));
  EXPECT_FALSE(Store().HasKey("GameSave2"));
}

// The flag starts false, turns true with the first save and makes GameSave2 the primary, then
// turns back with the second. The flag itself is kept over a restart, as the next test relies on.
TEST_F(SlotTest, SavesAlternateTheirFirstWriteAndBothSlotsAgree) {
  Players().Init();
  EXPECT_FALSE(SettingsSystem::IsLoadBackupData());
  Players().SetMoney(BigFloat(5));
  Players().Save();
  EXPECT_TRUE(SettingsSystem::IsLoadBackupData());
  EXPECT_EQ(Store().GetString("GameSave1"), Store().GetString("GameSave2"));
  EXPECT_EQ(RootMaster::UseKey(), std::string("GameSave2"));
  Players().Save();
  EXPECT_FALSE(SettingsSystem::IsLoadBackupData());
  Start(false);
  Players().Init();
  EXPECT_EQ(Players().GetMoney(), BigFloat(5));
}

TEST_F(SlotTest, ACorruptedPrimaryIsReadFromTheBackupAndBothAttemptsAreLogged) {
  Players().Init();
  Players().SetMoney(BigFloat(777));
  Players().Save();
  // After one save the primary is GameSave2. The new text is valid JSON, so the load fails at the
  // Money member and not in the JSON parser, and GameSave1 still holds 777.
  Store().SetString(RootMaster::UseKey(), "{\"SceneDatas\":{\"1\":{\"Money\":\"not a number\"}}}");
  engine::LogCapture log;
  Start(false);
  Players().Init();
  EXPECT_EQ(Players().GetMoney(), BigFloat(777));
  EXPECT_TRUE(log.Contains("Load Root GameSave2"));
  EXPECT_TRUE(log.Contains("Load Root Backup GameSave1"));
  EXPECT_TRUE(Players().RecoveredFiles().empty());
}

// Starting a new game would let the next save overwrite both slots, so their texts are first
// copied out unchanged, slot 1 before slot 2.
TEST_F(SlotTest, BothSlotsUnreadableKeepsTheirTextsAndStartsANewGame) {
  Store().SetString("GameSave1", "garbage one");
  Store().SetString("GameSave2", "{\"Money\":");
  engine::LogCapture log;
  Players().Init();
  EXPECT_EQ(Players().GetMoney(), BigFloat(2000));
  ASSERT_EQ(Players().RecoveredFiles().size(), 2u);
  EXPECT_EQ(engine::ReadWholeFile(Players().RecoveredFiles()[0]), "garbage one");
  EXPECT_EQ(engine::ReadWholeFile(Players().RecoveredFiles()[1]), "{\"Money\":");
  EXPECT_TRUE(log.Contains("no save slot could be read"));
  EXPECT_TRUE(log.Contains(Players().RecoveredFiles()[0]));
  // A second failure at the same second does not overwrite the first copies.
  Start(false);
  Players().Init();
  // The list names only the copies of the latest Init, while the folder keeps those of both
  // starts: 2 + 2 = 4 files.
  ASSERT_EQ(Players().RecoveredFiles().size(), 2u);
  EXPECT_NE(Players().RecoveredFiles()[0], "");
  size_t files = 0;
  for (const auto& entry : std::filesystem::directory_iterator(folder / "recovered")) files += entry.is_regular_file();
  EXPECT_EQ(files, 4u);
}

// In this mode the slots are .dat files and the store gets no slot key. A missing primary must not
// pass for a first launch while the backup exists, or the player's level would fall back to 1.
TEST_F(SlotTest, DevelopmentModeUsesFilesAndFallsBackToTheBackupWhenThePrimaryIsMissing) {
  Start(true);
  Players().Init();
  Players().SetLevel(9);
  Players().Save();
  EXPECT_TRUE(std::filesystem::exists(folder / "GameSave1.dat"));
  EXPECT_TRUE(std::filesystem::exists(folder / "GameSave2.dat"));
  EXPECT_FALSE(Store().HasKey("GameSave1"));
  std::filesystem::remove(EditorMaster::UsePath());
  Start(true);
  Players().Init();
  EXPECT_EQ(Players().GetLevel(), 9);  // not a new game
  Players().Save();
  Start(true);
  Players().Init();
  EXPECT_EQ(Players().GetLevel(), 9);
}

// A slot that refuses a write must never become the slot the next start reads: the flag
// that names the primary flips only once both slots hold the new text. A refused backup
// used to flip it anyway, and the next start read the stale slot.
struct RefusedSlotCase {
  const char* name;
  bool dev;
  bool refuseBackup;           // else the primary refuses
  const char* moneyAtRestart;  // what the next start reads after the refused save
};

// Each case first saves 5 to both slots, then tries to save 6 with one slot refusing. If the
// backup refuses, the primary took 6 and the unchanged flag leads the next start to it; a flipped
// flag would lead to the 5. If the primary refuses, the next start reads 5.
TEST_F(SlotTest, ARefusedSlotWriteIsReportedOnceAndTheNextStartReadsTheNewestGoodSave) {
  const RefusedSlotCase cases[] = {
      {"store, backup refuses", false, true, "6"},
      {"store, primary refuses", false, false, "5"},
      {"files, backup refuses", true, true, "6"},
      {"files, primary refuses", true, false, "5"},
  };
  for (const RefusedSlotCase& c : cases) {
    SCOPED_TRACE(c.name);
    // The cases share one folder path, so it is emptied between them to make each a first launch;
    // the engine is released before its files are deleted.
    engine_.reset();
    std::filesystem::remove_all(folder);
    std::filesystem::create_directories(folder);
    Start(c.dev);
    Players().Init();
    Players().SetMoney(BigFloat(5));
    Players().Save();
    ASSERT_TRUE(SettingsSystem::IsLoadBackupData());  // primary: slot 2, backup: slot 1
    const std::string refused = c.refuseBackup ? "GameSave1" : "GameSave2";
    const auto refuse = [&] {
      return c.dev ? testing_support::RefuseFile(folder / (refused + ".dat"))
                   : testing_support::RefuseStoreKey(folder / "settings.db", refused);
    };
    const auto allow = [&] {
      return c.dev ? testing_support::AllowFile(folder / (refused + ".dat"))
                   : testing_support::AllowStoreKey(folder / "settings.db", refused);
    };
    ASSERT_TRUE(refuse());

    Players().SetMoney(BigFloat(6));
    {
      // The capture lives only in this block, so the count covers this one save and nothing logged
      // by the restart below.
      engine::LogCapture log;
      Players().Save();
      const std::vector<std::string> errors = log.Errors();
      EXPECT_EQ(errors.size(), 1u);
      for (const std::string& e : errors) EXPECT_NE(e.find(refused), std::string::npos) << e;
    }
    EXPECT_TRUE(SettingsSystem::IsLoadBackupData());
    Start(c.dev);
    Players().Init();
    EXPECT_EQ(Players().GetMoney().ToString(), c.moneyAtRestart);

    // Once the slot takes writes again, the next save writes both and flips the flag.
    ASSERT_TRUE(allow());
    Players().SetMoney(BigFloat(7));
    {
      engine::LogCapture log;
      Players().Save();
      EXPECT_TRUE(log.Errors().empty());
    }
    EXPECT_FALSE(SettingsSystem::IsLoadBackupData());
    Start(c.dev);
    Players().Init();
    EXPECT_EQ(Players().GetMoney().ToString(), "7");
  }
}

// --- The service -------------------------------------------------------------------------

class PlayerDataSystemTest : public SlotTest {};

// Writes its id to a list shared with the other observers, which records the order of the calls.
// The list is not owned and must be set before the first notification.
struct Observer : iPlayerDataObserver {
  std::vector<int>* order;
  int id;
  void OnChange() override { order->push_back(id); }
};

TEST_F(PlayerDataSystemTest, ShopStateAndPricesFollowTheTables) {
  Players().Init();
  const std::string sparrow = "Bird1_1", duck = "Bird1_3";
  // The price arrives asynchronously, so the engine is ticked up to three frames for it. A price
  // that never arrives returns -1 and fails the comparison instead of hanging the test.
  auto cost = [&](const std::string& id) {
    engine::Async<BigFloat> c = Players().GetNewCost(id);
    for (int i = 0; i < 3 && !c.IsDone(); ++i) engine_->Tick(1.0 / 60);
    return c.IsDone() ? c.Value() : BigFloat(-1);
  };
  EXPECT_EQ(cost(sparrow), BigFloat(960));
  Players().AddBirdBuyStateTimes(sparrow);
  Players().AddBirdBuyStateTimes(sparrow);
  // Two purchases raise the price twice by 7 percent: 1.07 * 1.07 = 1.1449, and 960 * 1.1449 =
  // 1099.104 before rounding. For the duck the factor is 1.175, squared 1.380625.
  EXPECT_EQ(cost(sparrow), (BigFloat(960) * BigFloat::Parse("1.1449")).Round());
  Players().AddBirdBuyStateTimes(duck);
  Players().AddBirdBuyStateTimes(duck);
  EXPECT_EQ(cost(duck), (BigFloat::Parse("4870") * BigFloat::Parse("1.380625")).Round());

  auto locked = [&](const std::string& id) {
    engine::Async<bool> l = Players().IsLockBirdBuy(id);
    for (int i = 0; i < 3 && !l.IsDone(); ++i) engine_->Tick(1.0 / 60);
    return l.Value();
  };
  EXPECT_FALSE(locked(sparrow));    // "None"
  EXPECT_TRUE(locked("Bird1_2"));   // opens with Bird1_4
  EXPECT_TRUE(locked("Bird1_40"));  // "Lock"
  Players().AddBirdHave("Bird1_4");
  EXPECT_FALSE(locked("Bird1_2"));
  Players().AddBirdHave("Bird1_4");
  // Adding an owned bird again changes nothing, and the purchases counted above did not add their
  // birds to this list.
  EXPECT_EQ(Players().Scene().BirdHave.size(), 1u);
}

TEST_F(PlayerDataSystemTest, DecorationsKeepEveryBitAndTellObserversLastFirst) {
  Players().Init();
  std::vector<int> order;
  Observer a, b;
  a.order = b.order = &order;
  a.id = 1, b.id = 2;
  Players().Register(&a);
  Players().Register(&b);
  Players().Register(&a);
  Players().AddFeatureDeco(TrackLand);
  Players().AddFeatureDeco(Shed);
  EXPECT_EQ(Players().FeatureDeco(), TrackLand | Shed);
  // Registering a second time neither doubles a nor moves it to the end, so each of the two
  // changes calls 2, then 1.
  EXPECT_EQ(order, (std::vector<int>{2, 1, 2, 1}));
  Players().UnRegister(&b);
}

// One place goes from box to runner to standing bird to empty. Starting a run clears the box, but
// placing a bird keeps the old flight record, so a reader of the record should look at IsRun
// first.
TEST_F(PlayerDataSystemTest, PlaceRecordsChangeAsTheBoardDoes) {
  Players().Init();
  Players().SetPlaceStateForBox(2, eBoxType::Common, "Bird1_1", false);
  EXPECT_FALSE(Players().GetPlaceState(2).IsEmpty());
  BirdFlySaveState fly{{4.4f, 1}, {0, 0, 0}, eBirdFlyState::StraightUp};
  Players().SetPlaceStataRun(2, "Bird1_1", fly, false);
  EXPECT_EQ(Players().GetPlaceState(2).BoxType, eBoxType::None);
  EXPECT_TRUE(Players().GetPlaceState(2).IsRun);
  Players().SetPlaceStateForBird(2, "Bird1_2", false, false);
  EXPECT_EQ(Players().GetPlaceState(2).BirdFlySaveState, fly);  // left as it was
  Players().SetPlaceStateEmpty(2, true);
  EXPECT_TRUE(Players().GetPlaceState(2).IsEmpty());
  // The slot was absent at the first launch, so its key shows that a change reached the store
  // without a call to Save here.
  EXPECT_TRUE(Store().HasKey("GameSave1"));
}

}  // namespace
