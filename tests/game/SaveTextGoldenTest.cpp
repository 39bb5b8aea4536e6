// Saves already on players' disks: the texts in golden/ were written by the game, and a
// save text must read them and write them back byte for byte. The scenario saves are
// hand-written (members missing, out of order); golden/ holds what the game makes of them.
#include <gtest/gtest.h>

#include <string>

#include "engine/core/Log.h"
#include "engine/storage/Files.h"
#include "game/save/PlayerData.h"
#include "game/save/SaveBounds.h"

namespace {

using namespace game;

constexpr int32_t kTokyo = 9 * 3600;

engine::DateTime At(const char* iso) { return *engine::DateTime::ParseIso8601(iso); }

std::string TestFile(const std::string& path) {
  const auto text = engine::ReadWholeFile(std::string(FEATHERLOOP_TEST_DATA) + "/" + path);
  EXPECT_TRUE(text) << "missing " << path;
  return text.value_or("");
}

// Reads as a new game on 2026-12-23 at nine in Tokyo would; an unreadable text fails the test.
PlayerData Read(const std::string& text) {
  PlayerData d(At("2026-12-23T09:00:00+09:00"));
  std::string error;
  EXPECT_TRUE(ParseSaveText(text, kTokyo, d, error)) << error;
  return d;
}

// A player's save with every kind of member: escapes and non-ASCII in texts, every box
// type and lap state, floats in each written form, buy states out of name order, two
// scenes.
PlayerData PhoneSave() {
  PlayerData d(At("2026-12-23T21:45:07.25+09:00"));
  d.AppVersion = "1.4.2 \"Frühling\" \\ 春";
  d.FeatureTip = 130815;
  d.FeatureDeco = TrackLand | BirdHome | Shed | Fence;
  SceneData s(At("2026-12-20T07:00:00+09:00"));
  s.Money = "98765432109876543210987654321";
  s.MoneyPer = "15";
  s.Level = 12;
  s.Exp = 3;
  s.LeaveStageTime = At("2026-12-23T21:40:00.0000001+09:00");
  s.SpeedUpEndTime = At("2026-12-23T22:00:00.5+09:00");
  s.BirdHave = {"Bird1_3", "Bird1_1", "Bird1_2", "Bird1_10"};
  s.MaxBird = "Bird1_10";
  const eBoxType boxes[] = {eBoxType::None, eBoxType::Common, eBoxType::AdsFree, eBoxType::AdsUpgrade,
                            eBoxType::Tutorial};
  for (int i = 0; i < 5; ++i)
    s.PlaceState[i * 2] = {
        i == 0 ? std::nullopt : std::optional<std::string>("Bird1_" + std::to_string(i)), boxes[i], false, {}};
  const struct {
    engine::Vec2 pos;
    engine::Vec3 angle;
  } flights[] = {{{0, 0}, {0, 0, 0}},
                 {{4.4f, -0.1f}, {0, 0, 180}},
                 {{-4.4f, 1e-8f}, {0.5f, -0.0f, 90.25f}},
                 {{123456.79f, -3.0e7f}, {1e20f, 0.3333333f, 359.99f}},
                 {{0.1f, 0.2f}, {-1, -2, -3}},
                 {{2.5e-5f, 9.9999e-6f}, {7, 8, 9}}};
  for (int state = 0; state < 6; ++state) {
    PlaceSaveState p;
    p.BirdID = "Bird1_" + std::to_string(state + 1);
    p.IsRun = state % 2 == 0;
    p.BirdFlySaveState = {flights[state].pos, flights[state].angle, eBirdFlyState(state)};
    s.PlaceState[11 + state] = p;
  }
  s.BirdBuyStates = {{"Bird1_3", {7, true}}, {"Bird1_1", {0, false}}, {"Bird1_2", {kMostMoneyBuys, false}}};
  d.SceneDatas.emplace(1, s);
  SceneData other(At("2025-01-01T00:00:00+09:00"));
  other.Level = 2;
  d.SceneDatas.emplace(3, other);
  return d;
}

TEST(SaveTextGoldenTest, APhoneSaveWritesTheTextItAlwaysHasAndReadsBackEqual) {
  const std::string golden = TestFile("game/golden/phone_save.json");
  EXPECT_EQ(SaveText(PhoneSave()), golden);
  const PlayerData back = Read(golden);
  EXPECT_EQ(back, PhoneSave());
  EXPECT_EQ(SaveText(back), golden);
}

TEST(SaveTextGoldenTest, TheScenarioSavesReadAndWriteBackAsTheyAlwaysHave) {
  for (const char* name : {"bad_records", "empty_board", "level_up", "merge_chain", "runner"}) {
    SCOPED_TRACE(name);
    const std::string golden = TestFile(std::string("game/golden/") + name + ".json");
    EXPECT_EQ(SaveText(Read(TestFile(std::string("scenarios/saves/") + name + ".json"))), golden);
    EXPECT_EQ(SaveText(Read(golden)), golden);
  }
}

// Bad texts keep the answer they had: the first bad member in field order names the
// reason, whatever order the text has; a lap state the runner does not know restarts
// that runner and keeps the rest of the save.
TEST(SaveTextGoldenTest, BadTextsKeepTheirAnswers) {
  const struct {
    const char* text;
    const char* error;  // empty: the text reads
  } cases[] = {
      {"null", "not a player-data tree (expected an object)"},
      {R"({"SceneDatas":{"1":{"Money":12}}})", "PlayerData.SceneDatas.1.Money: expected a text"},
      {R"({"SceneDatas":{"1":{"Level":"x","Money":"lots"}}})", "PlayerData.SceneDatas.1.Money: expected a number"},
      {R"({"SceneDatas":{"1":{"MoneyPer":"x"}}})", "PlayerData.SceneDatas.1.MoneyPer: expected a number"},
      {R"({"CloseAppTime":5})", "PlayerData.CloseAppTime: expected an ISO 8601 date-time"},
      // A leave time that cannot be read counts no time away, and a boost's end time ends
      // the boost; the save reads on (SaveLeaveTimeTest pins the rest).
      {R"({"SceneDatas":{"1":{"LeaveStageTime":"2026-13-23T09:00:00+09:00"}}})", ""},
      {R"({"SceneDatas":{"1":{"SpeedUpEndTime":"2026-13-23T09:00:00+09:00"}}})", ""},
      {R"({"SceneDatas":{"1":{"Profit5XEndTime":7}}})", ""},
      {R"({"SceneDatas":{"-1":{}}})", "PlayerData.SceneDatas.-1: expected a scene number as the member name"},
      {R"({"SceneDatas":{"1":5}})", "PlayerData.SceneDatas.1: expected an object"},
      {R"({"SceneDatas":[]})", "PlayerData.SceneDatas: expected an object"},
      {R"({"TutorialStep":null})", "PlayerData.TutorialStep: expected a whole number"},
      {R"({"FeatureDeco":false})", "PlayerData.FeatureDeco: expected a whole number"},
      {R"({"AppVersion":1})", "PlayerData.AppVersion: expected a text"},
      {R"({"SceneDatas":{"1":{"Exp":2.0}}})", "PlayerData.SceneDatas.1.Exp: expected a whole number"},
      {R"({"SceneDatas":{"1":{"MaxBird":3}}})", "PlayerData.SceneDatas.1.MaxBird: expected a text"},
      {R"({"SceneDatas":{"1":{"BirdHave":"Bird1_1"}}})",
       "PlayerData.SceneDatas.1.BirdHave: expected a list of bird IDs"},
      {R"({"SceneDatas":{"1":{"PlaceState":{"0":{"BoxType":-1}}}}})",
       "PlayerData.SceneDatas.1.PlaceState.0.BoxType: expected a box type from 0 to 4"},
      {R"({"SceneDatas":{"1":{"PlaceState":{"0":{"BoxType":5}}}}})",
       "PlayerData.SceneDatas.1.PlaceState.0.BoxType: expected a box type from 0 to 4"},
      {R"({"SceneDatas":{"1":{"PlaceState":{"0":{"BoxType":1.5}}}}})",
       "PlayerData.SceneDatas.1.PlaceState.0.BoxType: expected a whole number"},
      {R"({"SceneDatas":{"1":{"PlaceState":{"0":{"BirdID":5}}}}})",
       "PlayerData.SceneDatas.1.PlaceState.0.BirdID: expected a text or null"},
      {R"({"SceneDatas":{"1":{"PlaceState":{"0":{"IsRun":1}}}}})",
       "PlayerData.SceneDatas.1.PlaceState.0.IsRun: expected true or false"},
      {R"({"SceneDatas":{"1":{"PlaceState":{"a":{}}}}})",
       "PlayerData.SceneDatas.1.PlaceState.a: expected a place number as the member name"},
      {R"({"SceneDatas":{"1":{"PlaceState":{"0":{"BirdFlySaveState":3}}}}})",
       "PlayerData.SceneDatas.1.PlaceState.0.BirdFlySaveState: expected an object"},
      {R"({"SceneDatas":{"1":{"PlaceState":{"0":{"BirdFlySaveState":{"Pos":3}}}}}})",
       "PlayerData.SceneDatas.1.PlaceState.0.BirdFlySaveState.Pos: expected an object"},
      {R"({"SceneDatas":{"1":{"PlaceState":{"0":{"BirdFlySaveState":{"State":"5"}}}}}})",
       "PlayerData.SceneDatas.1.PlaceState.0.BirdFlySaveState.State: expected a whole number"},
      {R"({"SceneDatas":{"1":{"BirdBuyStates":{"Bird1_1":3}}}})",
       "PlayerData.SceneDatas.1.BirdBuyStates.Bird1_1: expected an object"},
      {R"({"SceneDatas":{"1":{"BirdBuyStates":{"Bird1_1":{"MoneyTimes":true}}}}})",
       "PlayerData.SceneDatas.1.BirdBuyStates.Bird1_1.MoneyTimes: expected a whole number"},
      {R"({"SceneDatas":{"1":{"BirdBuyStates":[]}}})", "PlayerData.SceneDatas.1.BirdBuyStates: expected an object"},
      {R"({"SceneDatas":{"1":{"PlaceState":{"0":{"BoxType":4}}}}})", ""},
      {R"({"AppVersion":"1.2","Unknown":{"x":1}})", ""},
  };
  for (const auto& c : cases) {
    PlayerData d;
    std::string error;
    EXPECT_EQ(ParseSaveText(c.text, kTokyo, d, error), *c.error == '\0') << c.text;
    EXPECT_EQ(error, c.error) << c.text;
  }
}

TEST(SaveTextGoldenTest, ALapStateTheRunnerDoesNotKnowRestartsItFromReady) {
  for (const int state : {-3, 6, 42}) {
    const std::string text = R"({"SceneDatas":{"1":{"Money":"7","PlaceState":{"0":{"BirdID":"Bird1_2","IsRun":true,)"
                             R"("BirdFlySaveState":{"Pos":{"x":4.4,"y":1.0},"State":)" +
                             std::to_string(state) + "}}}}}}";
    engine::LogCapture log;
    const PlayerData d = Read(text);
    const PlaceSaveState& p = d.SceneDatas.at(1).PlaceState.at(0);
    EXPECT_EQ(p.BirdFlySaveState.State, eBirdFlyState::Ready) << state;
    EXPECT_EQ(p.BirdFlySaveState.Pos, (engine::Vec2{4.4f, 1.0f}));
    EXPECT_TRUE(p.IsRun);
    EXPECT_EQ(d.SceneDatas.at(1).Money, "7");
    EXPECT_TRUE(log.Contains("PlayerData.SceneDatas.1.PlaceState.0.BirdFlySaveState.State " + std::to_string(state) +
                             " is no runner state: the runner starts from Ready"))
        << state;
  }
}

}  // namespace
