// featherloop --reminders: what a data folder holds of the return reminders, read without
// starting the game and without changing anything.
#include <gtest/gtest.h>

#include <sstream>

#include "../support/EngineFixture.h"
#include "app/ReminderList.h"
#include "app/harness/Harness.h"
#include "engine/platform/StoredNotifications.h"
#include "engine/storage/SettingsStore.h"

namespace {

// Has a headless game schedule its leaving reminders into a data folder, then lists that folder
// and checks the exit status, both output streams and the stored text. The options built here
// serve the game and the listing alike, so both work on the same folder, and the fixed clock makes
// the due times predictable. The game must have paused before the listing runs, as its script
// expects the three reminders only after the pause.
app::Options InFolder(const std::string& name) {
  app::Options o;
  o.headless = true;
  o.dataDir = testing_support::FreshFolder(name).string();
  o.lang = "en_US";
  o.seed = 3;
  o.now = engine::DateTime::ParseIso8601("2026-12-23T10:00:00+09:00");
  return o;
}

struct Listing {
  int status;
  std::string out, err;
};

Listing List(app::Options o) {
  std::ostringstream out, err;
  const int status = app::ListReminders(o, out, err);
  return {status, out.str(), err.str()};
}

TEST(ReminderListTest, ListsTheRemindersALeavingGameScheduledAndChangesNothing) {
  app::Options o = InFolder("reminder-list");
  ASSERT_EQ(app::Harness(o).RunText("until started == true 5\npause\nexpect reminders.length == 3\n"), 0);
  const std::string db = o.dataDir + "/settings.db";
  const std::string before = engine::SettingsStore(db).GetString(engine::StoredNotifications::kStoreKey);
  // Listed two days on: the first is due (a desktop shows it when the game next starts).
  o.now = o.now->AddSeconds(50 * 3600);
  const Listing l = List(o);
  EXPECT_EQ(l.status, 0) << l.err;
  EXPECT_TRUE(l.err.empty()) << l.err;
  EXPECT_NE(l.out.find("3 reminder(s) in " + o.dataDir), std::string::npos) << l.out;
  std::istringstream lines(l.out);
  std::string line;
  std::getline(lines, line);
  // Counted from the game's clock, 10:00 on the 23rd, the reminders fall one, two and four days
  // later. The match leaves out the last digit of the seconds because the game runs a little
  // before it pauses.
  const char* expected[] = {"2026-12-24T10:00:0", "2026-12-25T10:00:0", "2026-12-27T10:00:0"};
  // The listing's clock stands 50 hours on, at 12:00 on the 25th, so 10:00 on the 24th and 25th
  // has passed and the 27th is still to come.
  const char* states[] = {"due", "due", "pending"};
  for (int i = 0; i < 3; ++i) {
    ASSERT_TRUE(std::getline(lines, line)) << l.out;
    EXPECT_NE(line.find(expected[i]), std::string::npos) << line;
    EXPECT_NE(line.find(states[i]), std::string::npos) << line;
    EXPECT_NE(line.find("Push_Leave"), std::string::npos) << line;
    EXPECT_NE(line.find("Featherloop: "), std::string::npos) << line;
  }
  EXPECT_EQ(engine::SettingsStore(db).GetString(engine::StoredNotifications::kStoreKey), before);
}

TEST(ReminderListTest, AFolderWithoutRemindersOrWithAnUnreadableListSaysSo) {
  const app::Options none = InFolder("reminder-list-none");
  const Listing empty = List(none);
  EXPECT_EQ(empty.status, 0);
  EXPECT_NE(empty.out.find("No reminders"), std::string::npos) << empty.out;
  EXPECT_FALSE(std::filesystem::exists(none.dataDir + "/settings.db")) << "listing makes no store";

  const app::Options bad = InFolder("reminder-list-bad");
  engine::SettingsStore((bad.dataDir + "/settings.db")).SetString(engine::StoredNotifications::kStoreKey, "{oops");
  // A stored list that does not parse gives status 1 and a reason on the error stream, while the
  // normal output still says there are no reminders.
  const Listing broken = List(bad);
  EXPECT_EQ(broken.status, 1);
  EXPECT_NE(broken.out.find("No reminders"), std::string::npos) << broken.out;
  EXPECT_NE(broken.err.find("not JSON"), std::string::npos) << broken.err;
}

}  // namespace
