// Offline earnings through the real game: a save left some time before the start (the
// harness's clock starts at 2026-12-23T09:00 in Tokyo), then what the first playable
// frame pays (money for the minutes away up to the limit, boxes on the free places) and
// what the welcome-back popup shows and does.
#include <gtest/gtest.h>

#include <fstream>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "../support/EngineFixture.h"
#include "app/CommandLine.h"
#include "app/GameInstance.h"
#include "app/harness/Harness.h"
#include "engine/storage/SettingsStore.h"
#include "engine/ui/Button.h"
#include "engine/ui/Label.h"
#include "game/ads/AdsSystem.h"
#include "game/core/BigFloat.h"
#include "game/core/Common.h"
#include "game/economy/ValueSystem.h"
#include "game/scene/GameSystem.h"
#include "game/ui/UIStation.h"
#include "game/ui/popups/PopupOffline.h"

namespace {

using game::BigFloat;

constexpr int kAllTips = 495;                     // the saves of the scenarios: past the tutorial
constexpr int kBeforeSecondRun = kAllTips - 256;  // DragToTrack2 not had yet

// A level-`level` board: a Bird1_3 running from place 0 (or standing there), Bird1_1 on
// the next `standing` places.
std::string SaveText(int tips, int level, const std::string& leftAt, bool runner, int standing) {
  nlohmann::json places = nlohmann::json::object();
  places["0"] = runner ? nlohmann::json{{"BirdID", "Bird1_3"},
                                        {"IsRun", true},
                                        {"BirdFlySaveState", {{"Pos", {{"x", 4.4}, {"y", 0.0}}}, {"State", 1}}}}
                       : nlohmann::json{{"BirdID", "Bird1_3"}};
  for (int i = 1; i <= standing; ++i) places[std::to_string(i)] = {{"BirdID", "Bird1_1"}};
  nlohmann::json scene = {{"Money", "1000"},
                          {"Level", level},
                          {"BirdHave", {"Bird1_1", "Bird1_2", "Bird1_3"}},
                          {"MaxBird", "Bird1_3"},
                          {"PlaceState", places}};
  if (!leftAt.empty()) scene["LeaveStageTime"] = leftAt;
  return nlohmann::json{{"FeatureTip", tips}, {"SceneDatas", {{"1", scene}}}}.dump();
}

app::Options Start(const std::string& name, const std::string& save) {
  app::Options o;
  o.headless = true;
  o.dataDir = testing_support::FreshFolder("offline-" + name).string();
  o.seed = 7;
  o.lang = "en_US";
  o.now = engine::DateTime::ParseIso8601("2026-12-23T09:00:00+09:00");
  o.save = o.dataDir + "/start.json";
  std::ofstream(o.save) << save;
  return o;
}

int Boxes(const nlohmann::json& dump) {
  int boxes = 0;
  for (const auto& p : dump["places"]) boxes += p["box"] == "Common";
  return boxes;
}

struct Return {
  const char* name;
  int tips;
  int level;
  const char* leftAt;
  bool runner;   // the board earns (a runner gives it a rate)
  int standing;  // birds standing beside it
  int minutes;   // paid for: 0 pays nothing and shows no popup
  int boxes;
  int errors;
};

TEST(OfflineEarningsTest, TheFirstPlayableFramePaysTheTimeAway) {
  const Return cases[] = {
      {"before the tutorial's second run", kBeforeSecondRun, 3, "2026-12-22T03:00:00+09:00", true, 1, 0, 0, 0},
      {"two minutes", kAllTips, 3, "2026-12-23T08:58:00+09:00", true, 1, 0, 0, 0},
      {"thirty hours: 1080 minutes, 58 boxes for 4 places", kAllTips, 3, "2026-12-22T03:00:00+09:00", true, 1, 1080, 4,
       0},
      {"45 minutes, one box", kAllTips, 3, "2026-12-23T08:15:00+09:00", true, 1, 45, 1, 0},
      {"no rate: boxes only", kAllTips, 3, "2026-12-22T03:00:00+09:00", false, 1, 0, 4, 0},
      {"level 1 counts places 0 to 3", kAllTips, 1, "2026-12-22T03:00:00+09:00", true, 2, 1080, 1, 0},
      // The clock set back before the departure; a departure in another century.
      {"left in the future", kAllTips, 3, "2026-12-23T11:00:00+09:00", true, 1, 0, 0, 0},
      {"left at the end of time", kAllTips, 3, "9999-12-31T23:59:59+09:00", true, 1, 0, 0, 0},
      {"left at the start of time", kAllTips, 3, "0001-01-01T00:00:00+00:00", true, 1, 1080, 4, 0},
      {"a leave time that cannot be read", kAllTips, 3, "yesterday", true, 1, 0, 0, 1},
  };
  for (const Return& c : cases) {
    SCOPED_TRACE(c.name);
    app::Harness harness(Start("return", SaveText(c.tips, c.level, c.leftAt, c.runner, c.standing)));
    ASSERT_EQ(harness.RunText("until started == true 5\nframes 3\n"), 0);
    const nlohmann::json dump = harness.Dump();
    const BigFloat rate(dump["moneyPer"].get<std::string>());
    EXPECT_EQ(rate > BigFloat(0), c.runner) << "the rest of the save is read";
    EXPECT_EQ(dump["money"], (BigFloat(1000) + rate * BigFloat(c.minutes)).ToString());
    EXPECT_EQ(Boxes(dump), c.boxes);
    EXPECT_EQ(dump["popups"]["open"], c.minutes > 0 ? nlohmann::json{"Offline"} : nlohmann::json::array());
    if (c.minutes > 0) {
      EXPECT_EQ(dump["popups"]["labels"]["TextProfit"],
                "<sprite=0>" + game::Common::BigNumberString(rate * BigFloat(c.minutes)));
    }
    EXPECT_EQ(dump["errors"].size(), size_t(c.errors)) << dump["errors"];
    if (c.errors) {
      EXPECT_NE(dump["errors"][0].get<std::string>().find("LeaveStageTime"), std::string::npos);
    }
  }
}

}  // namespace

// The hours away are paid once: each offline box saves the board, and a crash before the
// next departure used to start the game again on the old leave time, paying them twice.
TEST(OfflineEarningsTest, ACrashAfterTheReturnDoesNotPayTheTimeAgain) {
  const app::Options o = Start("crash", SaveText(kAllTips, 3, "2026-12-22T03:00:00+09:00", true, 1));
  app::Harness harness(o);
  ASSERT_EQ(harness.RunText("until started == true 5\nframes 3\ndump paid.json\ncrash\nuntil started == true 5\n"
                            "frames 3\n"),
            0);
  std::ifstream file(o.dataDir + "/paid.json");
  const nlohmann::json paid = nlohmann::json::parse(file, nullptr, false);
  ASSERT_EQ(Boxes(paid), 4);
  const nlohmann::json again = harness.Dump();
  EXPECT_EQ(again["money"], paid["money"]);
  EXPECT_EQ(Boxes(again), 4);
  EXPECT_EQ(again["popups"]["open"], nlohmann::json::array());
}

// A window started with --now lives at that time: coming back "hours later" that way pays
// the hours since the departure (the clock then runs on with the system's).
TEST(OfflineEarningsTest, AWindowStartedAtALaterTimePaysTheHoursSinceTheDeparture) {
  app::InstanceSetup setup;
  setup.options.headless = true;
  setup.options.seed = 7;
  setup.options.lang = "en_US";
  setup.options.now = engine::DateTime::ParseIso8601("2031-06-01T13:00:00+09:00");
  setup.catalog = testing_support::BuiltCatalog();
  setup.dataFolder = testing_support::FreshFolder("offline-window-now");
  {
    const std::string save = SaveText(kAllTips, 3, "2031-06-01T08:00:30+09:00", true, 1);
    engine::SettingsStore store((setup.dataFolder / "settings.db").string());
    store.SetString("GameSave1", save);
    store.SetString("GameSave2", save);
  }
  app::GameInstance game(std::move(setup));
  const auto started = [] { return game::GameSystem::HasInstance() && game::GameSystem::Instance()->IsStarted(); };
  for (int i = 0; i < 600 && !started(); ++i) game.Engine().Tick(1.0 / 60);
  ASSERT_TRUE(started());
  for (int i = 0; i < 3; ++i) game.Engine().Tick(1.0 / 60);
  const engine::DateTime now = game.Engine().WallClock().Now();
  EXPECT_GE(now, *engine::DateTime::ParseIso8601("2031-06-01T13:00:00+09:00"));
  EXPECT_LT(now, *engine::DateTime::ParseIso8601("2031-06-01T14:00:00+09:00"));
  ASSERT_TRUE(game::UIStation::IsOpen(game::eUI::Offline));
  engine::Async<game::PopupOffline*> popup = game::UIStation::Canvas<game::PopupOffline>();
  ASSERT_TRUE(popup.IsDone());
  EXPECT_NE(popup.Value()->TextMaxAway->text.find(">5 h<"), std::string::npos) << popup.Value()->TextMaxAway->text;
  EXPECT_GT(game::ValueSystem::Instance().Money(), BigFloat(1000));
}

namespace {

// A started game past the tutorial with nothing to pay, for opening the popup by hand.
class PopupOfflineTest : public ::testing::Test {
 protected:
  void SetUp() override {
    harness =
        std::make_unique<app::Harness>(Start("popup", SaveText(kAllTips, 3, "2026-12-23T09:00:00+09:00", false, 1)));
    ASSERT_EQ(harness->RunText("until started == true 5\n"), 0);
  }
  void Tick(int frames = 1) {
    for (int i = 0; i < frames; ++i) harness->Game()->Engine().Tick(1.0 / 60);
  }
  // Opened as the offline earnings do: the amount was credited before.
  game::PopupOffline* Open(const BigFloat& amount, int minutes) {
    game::ValueSystem::Instance().AddMoney(amount);
    game::UIStation::Queue(game::eUI::Offline, {amount, minutes});
    Tick(3);
    engine::Async<game::PopupOffline*> popup = game::UIStation::Canvas<game::PopupOffline>();
    return popup.IsDone() && popup.Value()->IsOpen() ? popup.Value() : nullptr;
  }
  // The house video a press on the double asked for, watched to its end (the harness's
  // provider fills at once and the player watches): until its granted action has run, or
  // as long as a video and its wait could last when it grants nothing. Whether it granted.
  bool WatchTheVideo() {
    const int granted = game::AdsSystem::Instance().Tally().granted;
    for (int i = 0; i < 12 * 60 && game::AdsSystem::Instance().Tally().granted == granted; ++i) Tick();
    return game::AdsSystem::Instance().Tally().granted > granted;
  }
  static BigFloat Money() { return game::ValueSystem::Instance().Money(); }
  static std::string Shown(const BigFloat& amount) { return "<sprite=0>" + game::Common::BigNumberString(amount); }

  std::unique_ptr<app::Harness> harness;
};

// The hours to a tenth (halves to the even tenth), red once the limit is reached.
TEST_F(PopupOfflineTest, TheAwayLineTellsTheHoursAndTheLimit) {
  const struct {
    int minutes;
    const char* line;
  } cases[] = {
      {2, "Away for <color=#FFFFFFFF>0.0 h</color>\n(earnings stop after 18 h)"},
      {30, "Away for <color=#FFFFFFFF>0.5 h</color>\n(earnings stop after 18 h)"},
      {45, "Away for <color=#FFFFFFFF>0.8 h</color>\n(earnings stop after 18 h)"},
      {120, "Away for <color=#FFFFFFFF>2 h</color>\n(earnings stop after 18 h)"},
      {1079, "Away for <color=#FFFFFFFF>18 h</color>\n(earnings stop after 18 h)"},
      {1080, "Away for <color=#FF0000FF>18 h</color>\n(earnings stop after 18 h)"},
  };
  for (const auto& c : cases) {
    game::PopupOffline* popup = Open(BigFloat(100), c.minutes);
    ASSERT_NE(popup, nullptr) << c.minutes;
    EXPECT_EQ(popup->TextMaxAway->text, c.line) << c.minutes;
    popup->Hide();
    Tick();
  }
}

// The double credits the amount once more, exactly, and the count lands on twice the
// amount: a small amount counted by ones used to end ten above where it started.
TEST_F(PopupOfflineTest, TheDoubleCountsUpToTwiceTheAmountAndNoFurther) {
  for (const BigFloat& amount : {BigFloat(5), BigFloat(15), BigFloat(17280), BigFloat("1234567")}) {
    game::PopupOffline* popup = Open(amount, 1080);
    ASSERT_NE(popup, nullptr) << amount.ToString();
    const BigFloat before = Money();
    popup->Button2X->Click();
    ASSERT_TRUE(WatchTheVideo()) << amount.ToString();
    BigFloat highest = amount;
    for (int frame = 0; frame < 90 && popup->IsOpen(); ++frame) {
      Tick();
      highest = std::max(highest, popup->Profit());
    }
    EXPECT_EQ(Money().ToString(), (before + amount).ToString());
    EXPECT_EQ(highest.ToString(), (amount * BigFloat(2)).ToString()) << "the highest amount shown";
    EXPECT_EQ(popup->TextProfit->text, Shown(amount * BigFloat(2))) << amount.ToString();
    popup->Hide();
    Tick();
  }
}

// Taking closes and gives the queue back; the money was credited before the popup came.
TEST_F(PopupOfflineTest, TakingNeverChangesTheMoney) {
  game::PopupOffline* popup = Open(BigFloat(5000), 300);
  ASSERT_NE(popup, nullptr);
  const BigFloat before = Money();
  popup->ButtonGet->Click();
  Tick(90);
  EXPECT_FALSE(popup->IsOpen());
  EXPECT_EQ(Money().ToString(), before.ToString());
  EXPECT_TRUE(game::UIStation::Instance()->uiLineUp->Queued().empty());
}

// The amount grows for a second once it has counted, then the popup stays a second more.
TEST_F(PopupOfflineTest, ADoubledPopupClosesItselfAboutTwoSecondsLater) {
  game::PopupOffline* popup = Open(BigFloat(5000), 300);
  ASSERT_NE(popup, nullptr);
  popup->Button2X->Click();
  const BigFloat before = Money();
  ASSERT_TRUE(WatchTheVideo());
  EXPECT_EQ(Money().ToString(), (before + BigFloat(5000)).ToString()) << "paid when the video has ended";
  Tick(90);
  EXPECT_TRUE(popup->IsOpen()) << "1.5 s after the reward";
  EXPECT_FALSE(popup->GroupChoice->ActiveSelf()) << "nothing more to choose";
  Tick(36);
  EXPECT_FALSE(popup->IsOpen()) << "2.1 s after the reward";
  EXPECT_TRUE(game::UIStation::Instance()->uiLineUp->Queued().empty());
  std::vector<std::string> events;
  const nlohmann::json dump = harness->Dump();
  for (const auto& event : dump["analytics"]) events.push_back(event["name"]);
  EXPECT_EQ(events, (std::vector<std::string>{"WatchAds_Offline2X", "FinishAds_Offline2X"}));
}

// A showing is doubled once: a second reward for it, or a late one for a showing that is
// over, adds nothing.
TEST_F(PopupOfflineTest, AShowingIsDoubledOnce) {
  game::PopupOffline* popup = Open(BigFloat(5000), 300);
  ASSERT_NE(popup, nullptr);
  BigFloat before = Money();
  popup->Button2X->Click();
  popup->Button2X->Click();
  ASSERT_TRUE(WatchTheVideo());
  (void)WatchTheVideo();  // a second video, if the second press got one
  EXPECT_EQ(Money().ToString(), (before + BigFloat(5000)).ToString()) << "asked twice, credited once";

  popup = Open(BigFloat(700), 60);
  ASSERT_NE(popup, nullptr);
  before = Money();
  popup->Button2X->Click();
  popup->Hide();
  popup->Show(BigFloat(800), 70);
  ASSERT_TRUE(WatchTheVideo()) << "the video of the showing before ends";
  Tick(150);
  EXPECT_EQ(Money().ToString(), before.ToString()) << "the reward was for the showing before";
  EXPECT_TRUE(popup->GroupChoice->ActiveSelf());
}

}  // namespace
