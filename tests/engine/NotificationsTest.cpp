// The desktop's local notifications: kept in the settings store across runs, shown once
// their time has passed and the app looks again, cancelled by kind; a stored list that
// cannot be read costs one error and keeps what could be read.
#include <gtest/gtest.h>

#include "../support/EngineFixture.h"
#include "engine/core/Log.h"
#include "engine/platform/StoredNotifications.h"
#include "engine/storage/SettingsStore.h"

namespace {

using engine::DateTime;
using engine::HeldNotification;
using engine::LocalNotification;
using engine::StoredNotifications;

// The result is dereferenced without a check, so pass only text that parses.
DateTime At(const char* iso) { return *DateTime::ParseIso8601(iso); }

// Gives importance and vibration pattern set values, so the test that reads the store back can
// tell whether they survived.
engine::NotificationChannel Channel(const char* id) {
  engine::NotificationChannel c;
  c.id = id;
  c.name = id;
  c.description = "reminders";
  c.importance = engine::NotificationImportance::High;
  c.vibrationPattern = {0, 250, 250, 250};
  return c;
}

// Fills in every field that is compared after a restart, and builds the data from the text, so
// text "b" must come back with "key:b" and a mix-up between two reminders would show.
LocalNotification Reminder(const char* fireTime, const char* text) {
  LocalNotification n;
  n.title = "Featherloop";
  n.text = text;
  n.fireTime = At(fireTime);
  n.smallIcon = "icon_small";
  n.largeIcon = "icon_large";
  n.number = 1;
  n.data = std::string("key:") + text;
  return n;
}

// One string for each held notification, in the order the service holds them, with "!" added once
// it counts as shown: "24h!" has been shown, "48h" is still to come.
std::vector<std::string> Texts(const engine::ILocalNotifications& service) {
  std::vector<std::string> out;
  for (const HeldNotification& h : service.Held()) out.push_back(h.notification.text + (h.displayed ? "!" : ""));
  return out;
}

// The store and the clock outlive the services built on them in a test, so a second service on the
// same pair plays the next run of the app.
class StoredNotificationsTest : public ::testing::Test {
 protected:
  engine::SettingsStore store;
  engine::VirtualWallClock clock{At("2026-12-23T10:00:00+09:00")};
};

// What a run schedules is there for the next, as on a phone: every field, the channel too.
TEST_F(StoredNotificationsTest, ANewRunFindsWhatTheLastOneScheduled) {
  {
    // The block ends before the next service is built, so whatever that one holds can only have
    // come through the store.
    StoredNotifications first(store, clock);
    first.RegisterChannel(Channel("Other"));
    first.Send(Reminder("2026-12-24T10:00:00+09:00", "a"), "Other");
    // The half second is there to check that fractions, like the offset of nine hours, survive
    // being written and read back.
    first.Send(Reminder("2026-12-25T10:00:00.5+09:00", "b"), "Other");
  }
  StoredNotifications next(store, clock);
  const std::vector<HeldNotification> held = next.Held();
  ASSERT_EQ(held.size(), 2u);
  const HeldNotification& h = held[1];
  EXPECT_EQ(h.channel, "Other");
  EXPECT_FALSE(h.displayed);
  EXPECT_EQ(h.notification.title, "Featherloop");
  EXPECT_EQ(h.notification.text, "b");
  EXPECT_EQ(h.notification.fireTime.ToIso8601(), "2026-12-25T10:00:00.5+09:00");
  EXPECT_EQ(h.notification.smallIcon, "icon_small");
  EXPECT_EQ(h.notification.largeIcon, "icon_large");
  EXPECT_EQ(h.notification.number, 1);
  EXPECT_EQ(h.notification.data, "key:b");
  // Reads the stored text without starting a service, which gives access to the channels and to
  // the error as well as to the list.
  const auto read = StoredNotifications::ReadFrom(store);
  EXPECT_TRUE(read.error.empty()) << read.error;
  ASSERT_EQ(read.list.channels.size(), 1u);
  EXPECT_EQ(read.list.channels[0].importance, engine::NotificationImportance::High);
  EXPECT_EQ(read.list.channels[0].vibrationPattern, (std::vector<int64_t>{0, 250, 250, 250}));
}

// A desktop shows nothing while the game is away: a reminder whose time has passed counts
// as shown when the app starts, comes back or regains focus, and not before.
TEST_F(StoredNotificationsTest, ADueReminderCountsAsShownWhenTheAppLooksAgain) {
  StoredNotifications service(store, clock);
  service.RegisterChannel(Channel("Other"));
  service.Send(Reminder("2026-12-24T10:00:00+09:00", "24h"), "Other");
  service.Send(Reminder("2026-12-25T10:00:00+09:00", "48h"), "Other");
  // Thirty hours on from the 23rd at 10:00 it is 16:00 on the 24th: the first reminder is due, the
  // second has 18 hours left.
  clock.Advance(30 * 3600);
  EXPECT_EQ(Texts(service), (std::vector<std::string>{"24h", "48h"})) << "nobody looked yet";
  service.OnApplicationFocus(false);
  service.OnApplicationPause(true);
  EXPECT_EQ(Texts(service), (std::vector<std::string>{"24h", "48h"})) << "leaving is not looking";
  service.OnApplicationPause(false);
  EXPECT_EQ(Texts(service), (std::vector<std::string>{"24h!", "48h"}));
  clock.Advance(24 * 3600);
  // Now 54 hours after the start, so the second is due too; gaining focus must do the same as
  // coming back from a pause.
  service.OnApplicationFocus(true);
  EXPECT_EQ(Texts(service), (std::vector<std::string>{"24h!", "48h!"}));
  clock.Advance(24 * 3600);
  // Built on the same store, so the marks of what was shown must have been saved with the list.
  StoredNotifications restarted(store, clock);
  EXPECT_EQ(Texts(restarted), (std::vector<std::string>{"24h!", "48h!"}));
}

TEST_F(StoredNotificationsTest, EachCancelRemovesItsKindAndTheNextRunAgrees) {
  const struct {
    const char* name;
    // A pointer to a member of the interface, so that one loop can run all three cancels; the call
    // still reaches the service's own override.
    void (engine::ILocalNotifications::*cancel)();
    std::vector<std::string> left;
  } cases[] = {
      {"all", &engine::ILocalNotifications::CancelAll, {}},
      {"displayed", &engine::ILocalNotifications::CancelAllDisplayed, {"48h"}},
      {"scheduled", &engine::ILocalNotifications::CancelAllScheduled, {"24h!"}},
  };
  for (const auto& c : cases) {
    // A store and clock for each case, so that what one cancel removed cannot be missing from the
    // next.
    engine::SettingsStore own;
    engine::VirtualWallClock now(At("2026-12-23T10:00:00+09:00"));
    StoredNotifications service(own, now);
    service.RegisterChannel(Channel("Other"));
    service.Send(Reminder("2026-12-24T10:00:00+09:00", "24h"), "Other");
    service.Send(Reminder("2026-12-25T10:00:00+09:00", "48h"), "Other");
    now.Advance(30 * 3600);
    // Marks the first reminder as shown and leaves the second waiting, so each cancel finds one of
    // either kind and the cases can tell them apart.
    service.OnApplicationFocus(true);
    (service.*c.cancel)();
    EXPECT_EQ(Texts(service), c.left) << c.name;
    // A temporary second service reads the same store: the cancel has to be written there, not
    // just applied in memory.
    EXPECT_EQ(Texts(StoredNotifications(own, now)), c.left) << c.name << ", next run";
  }
}

TEST_F(StoredNotificationsTest, ANotificationOnAChannelNobodyRegisteredIsDroppedWithAnError) {
  engine::LogCapture log;
  StoredNotifications service(store, clock);
  service.RegisterChannel(Channel("Other"));
  // Only "Other" is registered. The reminder must not be held, and the single error has to name
  // the channel that was asked for.
  service.Send(Reminder("2026-12-24T10:00:00+09:00", "lost"), "News");
  EXPECT_TRUE(service.Held().empty());
  ASSERT_EQ(log.Errors().size(), 1u);
  EXPECT_NE(log.Errors()[0].find("'News'"), std::string::npos) << log.Errors()[0];
}

// Whatever the stored text holds, the service starts: the entries that read are kept, the
// rest is named in one error, and the next change writes a list that reads whole.
TEST_F(StoredNotificationsTest, AStoredListThatCannotBeReadIsOneErrorAndKeepsWhatReads) {
  // The one entry that reads in the cases below; the broken ones are placed around it to show that
  // neither an earlier nor a later neighbour takes it down.
  const std::string good =
      R"({"channel":"Other","title":"Featherloop","text":"kept","fireTime":"2026-12-24T10:00:00+09:00"})";
  const std::string channel = R"({"id":"Other","name":"Other","importance":4})";
  const struct {
    const char* name;
    std::string text;
    std::vector<std::string> kept;
    const char* named;  // in the error
  } cases[] = {
      {"no JSON", "{\"channels\": [", {}, "not JSON"},
      {"a list", "[1, 2]", {}, "expected an object"},
      // Beyond any double: the JSON library's range error, which escaped the read.
      {"a number beyond any", R"({"notifications": [)" + std::string(400, '1') + "]}", {}, "not JSON"},
      {"notifications no list", R"({"notifications": 5})", {}, "notifications: expected a list"},
      {"bad fire time",
       R"({"channels":[)" + channel + R"(],"notifications":[)" + good +
           R"(,{"channel":"Other","text":"bad","fireTime":"tomorrow"}]})",
       {"kept"},
       "notifications.1: fireTime"},
      {"no channel",
       R"({"channels":[)" + channel + R"(],"notifications":[{"text":"x","fireTime":"2026-12-24T10:00:00Z"},)" + good +
           "]}",
       {"kept"},
       "notifications.0: channel"},
      {"wrong kinds",
       R"({"channels":[)" + channel + R"(],"notifications":[)" + good +
           R"(,{"channel":"Other","fireTime":"2026-12-24T10:00:00Z","number":"one"},)" +
           R"({"channel":"Other","fireTime":"2026-12-24T10:00:00Z","displayed":1},)" +
           R"({"channel":"Other","fireTime":"2026-12-24T10:00:00Z","number":99999999999},)" + "7]}",
       {"kept"},
       "notifications.4: expected an object"},
      {"bad channel",
       R"({"channels":[{"id":"Other","importance":1},{"name":"x"}],"notifications":[)" + good + "]}",
       {"kept"},
       "channels.0: importance"},
  };
  for (const auto& c : cases) {
    engine::SettingsStore own;
    // Must be stored before the service is built, because the list is read as the service starts.
    own.SetString(StoredNotifications::kStoreKey, c.text);
    engine::LogCapture log;
    StoredNotifications service(own, clock);
    // In the last case the channel itself is refused, and the reminder on it is kept all the same.
    EXPECT_EQ(Texts(service), c.kept) << c.name;
    // One error however many entries fail. In "wrong kinds" entries 1 to 4 are all bad, counting
    // from 0, and the text looked for names the last of them, so the message must go on past the
    // first.
    ASSERT_EQ(log.Errors().size(), 1u) << c.name;
    EXPECT_NE(log.Errors()[0].find(c.named), std::string::npos) << c.name << ": " << log.Errors()[0];
    // Nothing is written until the list changes; then it reads whole.
    EXPECT_EQ(own.GetString(StoredNotifications::kStoreKey), c.text) << c.name;
    // Needed before the Send: in several cases no channel could be read, and a reminder on an
    // unknown channel would be dropped.
    service.RegisterChannel(Channel("Other"));
    service.Send(Reminder("2026-12-24T10:00:00+09:00", "fresh"), "Other");
    const auto read = StoredNotifications::ReadFrom(own);
    EXPECT_TRUE(read.error.empty()) << c.name << ": " << read.error;
    // A new reminder goes to the end of the list, behind any that were kept.
    EXPECT_EQ(read.list.held.back().notification.text, "fresh") << c.name;
  }
}

// The engine's own service is the stored one, and it hears the lifecycle before the game.
TEST(EngineNotificationsTest, TheEngineKeepsRemindersInItsSettingsStoreAndShowsThemOnReturn) {
  const auto folder = testing_support::FreshFolder("engine-notifications");
  const auto start = At("2026-12-23T10:00:00+09:00");
  // Starts an engine on the shared folder with its clock standing at the given time. The config is
  // moved in because it owns the clock through a unique_ptr and cannot be copied.
  const auto engineAt = [&](DateTime now) {
    engine::EngineConfig config;
    config.dataFolder = folder;
    config.wallClock = std::make_unique<engine::VirtualWallClock>(now);
    return std::make_unique<engine::Engine>(std::move(config));
  };
  {
    // This engine is destroyed at the end of the block, before the next one opens the same folder,
    // as one run of the app follows another.
    auto e = engineAt(start);
    e->Notifications().RegisterChannel(Channel("Other"));
    e->Notifications().Send(Reminder("2026-12-24T10:00:00+09:00", "24h"), "Other");
    e->Notifications().Send(Reminder("2026-12-25T10:00:00+09:00", "48h"), "Other");
  }
  // No lifecycle event is posted here: starting up 30 hours later is enough for the first reminder
  // to count as shown.
  auto e = engineAt(start.AddSeconds(30 * 3600));
  EXPECT_EQ(Texts(e->Notifications()), (std::vector<std::string>{"24h!", "48h"}));
  // Opens the settings file by itself, to show that the reminders lie in the engine's own store
  // and not in a separate file.
  EXPECT_TRUE(engine::SettingsStore((folder / "settings.db").string()).HasKey(StoredNotifications::kStoreKey));
}

}  // namespace
