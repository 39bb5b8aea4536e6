// The return reminders as the platform receives them: three for 24, 48 and 96 hours after
// the player leaves, in local time, each with its own text of the run's language, all
// removed when the player comes back; never more than three pending.
#include <gtest/gtest.h>

#include <fstream>
#include <map>
#include <regex>
#include <set>

#include "../support/EngineFixture.h"
#include "engine/core/Log.h"
#include "engine/platform/StoredNotifications.h"
#include "engine/storage/Files.h"
#include "game/core/Singleton.h"
#include "game/notifications/MobileNotification.h"
#include "game/save/SettingsSystem.h"

namespace {

using engine::DateTime;
using engine::HeldNotification;
using game::MobileNotification;

DateTime At(const char* iso) { return *DateTime::ParseIso8601(iso); }
constexpr double kHour = 3600;

// The built text table, row by row, as the game's translators wrote it.
nlohmann::json BuiltTexts() {
  const auto text = engine::ReadWholeFile(testing_support::BuiltCatalog() / "Table" / "LocalizationTable.json");
  return text ? nlohmann::json::parse(*text) : nlohmann::json();
}

class ReminderTest : public ::testing::Test {
 protected:
  void SetUp() override { Start(testing_support::BuiltCatalog()); }
  void TearDown() override {
    game::SingletonRegistry::ResetAll();
    engine_.reset();
    game::SettingsSystem::UseStore(nullptr);
  }

  // A new run at 10:00 in Tokyo, its wall clock standing still unless the test moves it.
  void Start(const std::filesystem::path& catalog, bool developmentMode = false,
             game::eLanguage language = game::eLanguage::EN) {
    game::SingletonRegistry::ResetAll();
    engine_.reset();
    engine::EngineConfig config;
    config.catalogRoot = catalog;
    config.deterministicLoads = true;
    config.seed = 42;
    config.developmentMode = developmentMode;
    auto clock = std::make_unique<engine::VirtualWallClock>(At("2026-12-23T10:00:00+09:00"));
    clock_ = clock.get();
    config.wallClock = std::move(clock);
    engine_ = std::make_unique<engine::Engine>(std::move(config));
    game::SettingsSystem::UseStore(&store_);
    game::SettingsSystem::SetNowLanguage(language);
  }
  // Start-up's call, and the frames its read of the text table takes.
  void Init() {
    engine_->scheduler.StartDetached(MobileNotification::Init());
    for (int i = 0; i < 20 && !MobileNotification::IsInit; ++i) Tick();
  }
  void Tick() { engine_->Tick(1.0 / 60); }
  std::vector<HeldNotification> Held() const { return engine_->Notifications().Held(); }
  std::vector<std::string> FireTimes() const {
    std::vector<std::string> out;
    for (const HeldNotification& h : Held())
      out.push_back(h.notification.fireTime.ToIso8601() + (h.displayed ? " shown" : ""));
    return out;
  }

  std::unique_ptr<engine::Engine> engine_;
  engine::VirtualWallClock* clock_ = nullptr;
  engine::SettingsStore store_;
};

TEST_F(ReminderTest, LeavingAtTenSchedulesTenTheNextDayTwoDaysAndFourDaysLaterOnTheOtherChannel) {
  Init();
  ASSERT_TRUE(MobileNotification::IsInit);
  MobileNotification::DoNotification();
  EXPECT_EQ(FireTimes(), (std::vector<std::string>{"2026-12-24T10:00:00+09:00", "2026-12-25T10:00:00+09:00",
                                                   "2026-12-27T10:00:00+09:00"}));
  const nlohmann::json texts = BuiltTexts();
  for (const HeldNotification& h : Held()) {
    EXPECT_EQ(h.channel, "Other");
    EXPECT_FALSE(h.displayed);
    EXPECT_EQ(h.notification.title, "Featherloop");
    EXPECT_TRUE(std::regex_match(h.notification.data, std::regex("Push_Leave[1-6]"))) << h.notification.data;
    EXPECT_EQ(h.notification.text, texts[h.notification.data].value("EN", "?"));
    EXPECT_EQ(h.notification.smallIcon, "icon_small");
    EXPECT_EQ(h.notification.largeIcon, "icon_large");
    EXPECT_EQ(h.notification.number, 1);
  }
  const auto stored = engine::StoredNotifications::ReadFrom(engine_->Settings());
  ASSERT_EQ(stored.list.channels.size(), 1u);
  const engine::NotificationChannel& c = stored.list.channels[0];
  EXPECT_EQ(c.id, "Other");
  EXPECT_EQ(c.name, "Other");
  EXPECT_EQ(c.description, "Notification_2");
  EXPECT_EQ(c.importance, engine::NotificationImportance::High);
  EXPECT_TRUE(c.canShowBadge);
  EXPECT_FALSE(c.canBypassDnd);
  EXPECT_FALSE(c.enableLights);
  EXPECT_FALSE(c.enableVibration);
  EXPECT_TRUE(c.vibrationPattern.empty());
  EXPECT_EQ(c.lockScreenVisibility, engine::LockScreenVisibility::Private);
}

TEST_F(ReminderTest, TitleAndTextsAreInTheRunsLanguage) {
  const nlohmann::json texts = BuiltTexts();
  const struct {
    game::eLanguage language;
    const char* column;
  } cases[] = {{game::eLanguage::EN, "EN"},
               {game::eLanguage::ZH_TW, "ZH_TW"},
               {game::eLanguage::ZH_CH, "ZH_CH"},
               {game::eLanguage::JP, "JP"}};
  for (const auto& c : cases) {
    Start(testing_support::BuiltCatalog(), false, c.language);
    engine::LogCapture log;
    Init();
    MobileNotification::DoNotification();
    ASSERT_EQ(Held().size(), 3u) << c.column;
    for (const HeldNotification& h : Held()) {
      EXPECT_EQ(h.notification.title, texts["AppName"].value(c.column, "?")) << c.column;
      EXPECT_EQ(h.notification.text, texts[h.notification.data].value(c.column, "?")) << c.column;
    }
    EXPECT_TRUE(log.Errors().empty()) << c.column;
  }
}

// Back 30 hours later: the 24-hour reminder has been shown, the others are still to come;
// regaining focus removes all three.
TEST_F(ReminderTest, ReturningAfterThirtyHoursClearsTheShownReminderAndThePendingOnes) {
  Init();
  MobileNotification::DoNotification();
  engine_->lifecycle.Post(engine::LifecycleEvent::Pause);
  Tick();
  clock_->Advance(30 * kHour);
  engine_->lifecycle.Post(engine::LifecycleEvent::Resume);
  Tick();
  EXPECT_EQ(FireTimes(), (std::vector<std::string>{"2026-12-24T10:00:00+09:00 shown", "2026-12-25T10:00:00+09:00",
                                                   "2026-12-27T10:00:00+09:00"}));
  MobileNotification::CancelPush();
  EXPECT_TRUE(Held().empty());
  EXPECT_TRUE(engine::StoredNotifications::ReadFrom(engine_->Settings()).list.held.empty());
}

// A pause followed by a quit (or any two departures without a return) used to leave six
// reminders, two at each time: the player would be reminded twice.
TEST_F(ReminderTest, TwoDeparturesWithoutAReturnLeaveOnlyTheSecondOnesThree) {
  Init();
  MobileNotification::DoNotification();
  clock_->Advance(90);
  MobileNotification::DoNotification();
  EXPECT_EQ(FireTimes(), (std::vector<std::string>{"2026-12-24T10:01:30+09:00", "2026-12-25T10:01:30+09:00",
                                                   "2026-12-27T10:01:30+09:00"}));
  // A reminder already shown stays until the player is back; only what is to come goes.
  clock_->Advance(30 * kHour);
  engine_->lifecycle.Post(engine::LifecycleEvent::Resume);
  Tick();
  MobileNotification::DoNotification();
  EXPECT_EQ(FireTimes(), (std::vector<std::string>{"2026-12-24T10:01:30+09:00 shown", "2026-12-25T16:01:30+09:00",
                                                   "2026-12-26T16:01:30+09:00", "2026-12-28T16:01:30+09:00"}));
}

TEST_F(ReminderTest, TheThreeRemindersOfOneDepartureCanCarryDifferentTexts) {
  Init();
  std::set<std::string> keys;
  int mixedDepartures = 0;
  for (int departure = 0; departure < 20; ++departure) {
    MobileNotification::DoNotification();
    std::set<std::string> these;
    for (const HeldNotification& h : Held()) these.insert(h.notification.data);
    ASSERT_EQ(Held().size(), 3u);
    if (these.size() > 1) ++mixedDepartures;
    keys.insert(these.begin(), these.end());
  }
  EXPECT_GT(mixedDepartures, 10) << "each reminder draws its own text";
  EXPECT_EQ(keys.size(), 6u) << "all six texts are drawn";
}

// Before the set-up has finished (and in development mode, where it never runs) the
// reminders neither schedule nor cancel anything: what the platform holds stays.
TEST_F(ReminderTest, CallsBeforeTheSetUpHasFinishedDoNothing) {
  const struct {
    const char* name;
    bool developmentMode;
    bool init;
  } cases[] = {{"before Init", false, false}, {"development mode", true, true}};
  for (const auto& c : cases) {
    Start(testing_support::BuiltCatalog(), c.developmentMode);
    engine::ILocalNotifications& platform = engine_->Notifications();
    platform.CancelAll();
    platform.RegisterChannel(MobileNotification::Notification());
    engine::LocalNotification earlier;
    earlier.text = "from an earlier visit";
    earlier.fireTime = At("2026-12-23T12:00:00+09:00");
    platform.Send(earlier, "Other");
    if (c.init) Init();
    EXPECT_FALSE(MobileNotification::IsInit) << c.name;
    MobileNotification::DoNotification();
    MobileNotification::CancelPush();
    ASSERT_EQ(Held().size(), 1u) << c.name;
    EXPECT_EQ(Held()[0].notification.text, "from an earlier visit") << c.name;
  }
  // Once set up, the reminders of an earlier visit are cleared at once.
  Start(testing_support::BuiltCatalog());
  engine::LocalNotification earlier;
  engine_->Notifications().RegisterChannel(MobileNotification::Notification());
  engine_->Notifications().Send(earlier, "Other");
  Init();
  EXPECT_TRUE(Held().empty());
}

// A text table without some reminder texts: the English text of that key, else the key
// itself, and one error for each key, however often it is drawn.
TEST_F(ReminderTest, AMissingTextFallsBackToTheEnglishOneThenToTheKeyWithOneErrorAKey) {
  const auto catalog = testing_support::FreshFolder("reminder-texts");
  std::filesystem::create_directories(catalog / "Table");
  nlohmann::json table = {{"AppName", {{"EN", "Featherloop"}, {"JP", "フェザーループ"}}},
                          {"Push_Leave1", {{"EN", "one"}, {"JP", "いち"}}},
                          {"Push_Leave2", {{"EN", "two"}}}};
  std::ofstream(catalog / "Table" / "LocalizationTable.json") << table.dump();
  Start(catalog, false, game::eLanguage::JP);
  engine::LogCapture log;
  Init();
  std::map<std::string, std::set<std::string>> shown;  // key -> texts
  for (int departure = 0; departure < 20; ++departure) {
    MobileNotification::DoNotification();
    for (const HeldNotification& h : Held()) {
      EXPECT_EQ(h.notification.title, "フェザーループ");
      shown[h.notification.data].insert(h.notification.text);
    }
  }
  ASSERT_EQ(shown.size(), 6u);
  EXPECT_EQ(shown["Push_Leave1"], std::set<std::string>{"いち"});
  EXPECT_EQ(shown["Push_Leave2"], std::set<std::string>{"two"});
  for (int n = 3; n <= 6; ++n)
    EXPECT_EQ(shown[MobileNotification::PushTextKey(n)], std::set<std::string>{MobileNotification::PushTextKey(n)});
  const std::vector<std::string> errors = log.Errors();
  EXPECT_EQ(errors.size(), 5u);
  for (int n = 2; n <= 6; ++n) {
    const std::string key = "\"" + MobileNotification::PushTextKey(n) + "\"";
    EXPECT_EQ(std::count_if(errors.begin(), errors.end(),
                            [&key](const std::string& e) { return e.find(key) != std::string::npos; }),
              1)
        << key;
  }
}

}  // namespace
