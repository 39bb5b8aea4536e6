// The settings store as a player meets it when it is broken, another program's, or held:
// a broken or foreign one used to give a new game kept in memory, nothing was saved for
// the whole session, and the player was not told.
#include <gtest/gtest.h>
#include <sqlite3.h>

#include <fstream>

#include "../support/EngineFixture.h"
#include "app/CommandLine.h"
#include "app/harness/Harness.h"
#include "engine/storage/Files.h"

namespace {

namespace fs = std::filesystem;

constexpr const char* kSeed =
    R"({"FeatureTip":495,"SceneDatas":{"1":{"Money":"1000","Level":1,"BirdHave":["Bird1_1"],)"
    R"("MaxBird":"Bird1_1","PlaceState":{"0":{"BirdID":"Bird1_1"},"1":{"BirdID":"Bird1_1"},"2":{"BirdID":"Bird1_1"}}}}})";

app::Options Options(const fs::path& folder, const char* lang) {
  app::Options o;
  o.headless = true;
  o.dataDir = folder.string();
  o.seed = 5;
  o.lang = lang;
  o.now = engine::DateTime::ParseIso8601("2026-12-23T08:00:00+09:00");
  return o;
}

bool Exec(sqlite3* db, const std::string& sql) {
  return sqlite3_exec(db, sql.c_str(), nullptr, nullptr, nullptr) == SQLITE_OK;
}

void Garbage(const fs::path& db) { std::ofstream(db) << std::string(8192, '#'); }
// Another shape of settings table that still holds both slots.
void OtherShape(const fs::path& db) {
  sqlite3* h = nullptr;
  sqlite3_open(db.c_str(), &h);
  Exec(h, "CREATE TABLE settings(key TEXT PRIMARY KEY, text_value TEXT)");
  for (const char* key : {"GameSave1", "GameSave2"})
    Exec(h, std::string("INSERT INTO settings VALUES('") + key + "', '" + kSeed + "')");
  sqlite3_close(h);
}

struct RepairCase {
  const char* name;
  void (*make)(const fs::path& db);
  const char* lang;
  const char* note;  // what the note begins with
  const char* money;
};

TEST(SaveStoreTest, ABrokenStoreIsRepairedTheSlotsThatCanBeReadAreKeptAndThePlayerIsTold) {
  const RepairCase cases[] = {
      {"not a database", Garbage, "en_US", "The save store was damaged", "2000"},
      {"another shape, slots readable", OtherShape, "en_US", "The save store was damaged", "1000"},
      {"in Japanese", Garbage, "ja_JP", "セーブの保存先を修復しました", "2000"},
  };
  for (const RepairCase& c : cases) {
    SCOPED_TRACE(c.name);
    const fs::path folder = testing_support::FreshFolder("repaired-store");
    c.make(folder / "settings.db");
    EXPECT_EQ(app::Harness(Options(folder, c.lang))
                  .RunText(std::string("until started == true 5\nframes 2\nexpect note.visible == true\n") +
                           "expect note.text contains \"" + c.note + "\"\nexpect money == " + c.money +
                           "\npress ButtonBuyLvMin\nwait 7\nexpect note.visible == false\nquit\n"),
              0);
    EXPECT_EQ(std::distance(fs::directory_iterator(folder / "recovered"), fs::directory_iterator()), 1);
    // The repaired store keeps what is saved in it: the next start shows the buy, and no note.
    const std::string afterBuy = c.money == std::string("1000") ? "40" : "1040";
    EXPECT_EQ(app::Harness(Options(folder, c.lang))
                  .RunText("until started == true 5\nframes 2\nexpect note.visible == false\nexpect money == " +
                           afterBuy + "\nexpect errors.length == 0\n"),
              0);
  }
}

// Another program holding the store past the wait: nothing of it can be read, and a game
// started on it would save a new game over the player's. The start is given up with the
// reason, and the file is left as it is.
TEST(SaveStoreTest, AStoreHeldByAnotherProgramGivesUpTheStartAndIsLeftAlone) {
  const fs::path folder = testing_support::FreshFolder("held-store");
  const fs::path db = folder / "settings.db";
  sqlite3* other = nullptr;
  ASSERT_EQ(sqlite3_open(db.c_str(), &other), SQLITE_OK);
  ASSERT_TRUE(Exec(other, "CREATE TABLE settings(key TEXT PRIMARY KEY, int_value INTEGER, text_value TEXT)"));
  ASSERT_TRUE(Exec(other, std::string("INSERT INTO settings VALUES('GameSave1', NULL, '") + kSeed + "')"));
  ASSERT_TRUE(Exec(other, "PRAGMA locking_mode=EXCLUSIVE; BEGIN EXCLUSIVE; SELECT count(*) FROM settings;"));
  engine::LogCapture log;
  EXPECT_EQ(app::Harness(Options(folder, "en_US")).RunText("until started == true 10\n"), 2);
  EXPECT_TRUE(log.Contains("held by another program"));
  EXPECT_FALSE(fs::exists(folder / "recovered"));
  ASSERT_TRUE(Exec(other, "COMMIT"));
  sqlite3_close(other);
  EXPECT_EQ(app::Harness(Options(folder, "en_US")).RunText("until started == true 5\nexpect money == 1000\n"), 0);
}

}  // namespace
