// The settings store against databases it did not write: other storage classes, another
// program holding the file, files that are no store of ours.
#include <gtest/gtest.h>
#include <sqlite3.h>

#include <chrono>
#include <fstream>
#include <thread>

#include "../support/EngineFixture.h"
#include "engine/core/Log.h"
#include "engine/storage/Files.h"
#include "engine/storage/SettingsStore.h"

namespace {

using engine::SettingsStore;
namespace fs = std::filesystem;

// A raw connection, as another program (or a hand) would use the file.
class RawDb {
 public:
  explicit RawDb(const fs::path& path) { sqlite3_open(path.c_str(), &db_); }
  ~RawDb() { sqlite3_close(db_); }
  RawDb(const RawDb&) = delete;
  RawDb& operator=(const RawDb&) = delete;
  bool Exec(const std::string& sql) { return sqlite3_exec(db_, sql.c_str(), nullptr, nullptr, nullptr) == SQLITE_OK; }
  // A blob value under key, bytes as given.
  bool PutBlob(const std::string& key, const std::string& bytes) {
    sqlite3_stmt* s = nullptr;
    sqlite3_prepare_v2(db_, "INSERT OR REPLACE INTO settings(key, text_value) VALUES(?1, ?2)", -1, &s, nullptr);
    sqlite3_bind_text(s, 1, key.c_str(), -1, SQLITE_TRANSIENT);
    sqlite3_bind_blob(s, 2, bytes.data(), int(bytes.size()), SQLITE_TRANSIENT);
    const bool ok = sqlite3_step(s) == SQLITE_DONE;
    sqlite3_finalize(s);
    return ok;
  }

 private:
  sqlite3* db_ = nullptr;
};

constexpr const char* kTable = "CREATE TABLE settings(key TEXT PRIMARY KEY, int_value INTEGER, text_value TEXT);";

// Rows written by another hand, as SQLite's storage classes have them: each is read as its
// text. A blob slot used to read as empty, so a new game started over a good save.
TEST(SettingsRepairTest, AValueOfAnyStorageClassIsReadAsItsText) {
  const auto dir = testing_support::FreshFolder("storage-classes");
  {
    RawDb raw(dir / "settings.db");
    ASSERT_TRUE(raw.Exec(std::string(kTable) + "INSERT INTO settings VALUES('text', NULL, '{\"Money\":\"1\"}');"
                                               "INSERT INTO settings VALUES('integer', NULL, 12345);"
                                               "INSERT INTO settings VALUES('real', NULL, 1.5);"
                                               "INSERT INTO settings VALUES('as int', 7, NULL);"
                                               "INSERT INTO settings VALUES('nothing', NULL, NULL);"));
    ASSERT_TRUE(raw.PutBlob("blob", "{\"Money\":\"2\"}"));
    ASSERT_TRUE(raw.PutBlob("bytes", std::string("\xff\x00\xfe", 3)));
  }
  SettingsStore s((dir / "settings.db").string());
  struct Case {
    const char* key;
    bool found;
    std::string text;
  };
  const Case cases[] = {
      {"text", true, "{\"Money\":\"1\"}"},
      {"blob", true, "{\"Money\":\"2\"}"},
      {"bytes", true, std::string("\xff\x00\xfe", 3)},
      {"integer", true, "12345"},
      {"real", true, "1.5"},
      {"as int", true, "7"},
      {"nothing", true, ""},
      {"missing", false, ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.key);
    const SettingsStore::TextRead read = s.ReadText(c.key);
    EXPECT_EQ(read.found, c.found);
    EXPECT_EQ(read.text, c.text);
    EXPECT_EQ(read.error, "");
  }
  EXPECT_EQ(s.GetString("blob"), "{\"Money\":\"2\"}");
}

// Files that are no store of this game: each is moved whole into recovered/ (never over an
// earlier copy), what SQLite can still read of it is carried over, and the store is a
// real one again.
struct BrokenCase {
  const char* name;
  void (*make)(const fs::path& db);
  bool slotsSurvive;  // the save slots could still be read from it
};

void Garbage(const fs::path& db) { std::ofstream(db) << std::string(10000, 'z'); }
void Folder(const fs::path& db) { fs::create_directories(db / "inside"); }
void Foreign(const fs::path& db) {
  RawDb raw(db);
  raw.Exec("CREATE TABLE notes(id INTEGER PRIMARY KEY, body TEXT); INSERT INTO notes(body) VALUES('mine');");
}
void OtherShape(const fs::path& db) {
  RawDb raw(db);
  raw.Exec(
      "CREATE TABLE settings(key TEXT PRIMARY KEY, text_value TEXT);"
      "INSERT INTO settings VALUES('GameSave1', 'one'); INSERT INTO settings VALUES('GameSave2', 'two');");
}
// A good settings table beside a table whose pages are damaged.
void DamagedElsewhere(const fs::path& db) {
  {
    RawDb raw(db);
    raw.Exec(std::string(kTable) +
             "INSERT INTO settings VALUES('GameSave1', NULL, 'one'); INSERT INTO settings VALUES('GameSave2', NULL, "
             "'two'); CREATE TABLE junk(body TEXT);"
             "WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < 400) "
             "INSERT INTO junk SELECT printf('%.500c', 'j') FROM n;");
  }
  std::fstream f(db, std::ios::in | std::ios::out | std::ios::binary);
  f.seekp(-3 * 4096, std::ios::end);  // the header of one of the junk table's last pages
  f << std::string(12, '\xee');
}

TEST(SettingsRepairTest, AnUnusableFileIsKeptWholeAndReplacedByAFreshStoreWithWhatCouldBeRead) {
  const BrokenCase cases[] = {
      {"not a database", Garbage, false},
      {"a folder", Folder, false},
      {"another program's database", Foreign, false},
      {"a settings table of another shape", OtherShape, true},
      {"damaged pages beside the slots", DamagedElsewhere, true},
  };
  for (const BrokenCase& c : cases) {
    SCOPED_TRACE(c.name);
    const auto dir = testing_support::FreshFolder("broken-store");
    const fs::path db = dir / "settings.db";
    c.make(db);
    fs::create_directories(dir / "recovered");
    std::ofstream(dir / "recovered" / "settings-now.db") << "an earlier copy";
    engine::LogCapture log;
    {
      SettingsStore s(db.string(), "now");
      EXPECT_TRUE(s.IsPersistent()) << s.OpenError();
      EXPECT_EQ(s.Repaired(), (dir / "recovered" / "settings-now-2.db").string());
      EXPECT_EQ(log.Errors().size(), 1u);
      EXPECT_EQ(s.GetString("GameSave1"), c.slotsSurvive ? "one" : "");
      EXPECT_EQ(s.GetString("GameSave2"), c.slotsSurvive ? "two" : "");
      EXPECT_TRUE(s.SetString("After", "kept"));
    }
    EXPECT_EQ(engine::ReadWholeFile(dir / "recovered" / "settings-now.db"), "an earlier copy");
    EXPECT_TRUE(fs::exists(dir / "recovered" / "settings-now-2.db"));
    log.Clear();
    SettingsStore again(db.string(), "later");
    EXPECT_EQ(again.GetString("After"), "kept");
    EXPECT_EQ(again.Repaired(), "");
    EXPECT_TRUE(log.Errors().empty());
  }
}

// Another program in the middle of a write: the store waits for it rather than failing at
// once, and a write that still finds it held fails for now and goes through later.
TEST(SettingsRepairTest, AWriteWaitsForAnotherProgramsTransactionAndSucceedsOnceItEnds) {
  const auto dir = testing_support::FreshFolder("busy-store");
  SettingsStore s((dir / "settings.db").string());
  ASSERT_TRUE(s.SetString("GameSave1", "before"));
  RawDb other(dir / "settings.db");
  ASSERT_TRUE(other.Exec("BEGIN IMMEDIATE; UPDATE settings SET text_value = 'theirs' WHERE key = 'Nothing';"));
  std::thread release([&] {
    std::this_thread::sleep_for(std::chrono::milliseconds(500));
    other.Exec("COMMIT;");
  });
  std::string error;
  const auto start = std::chrono::steady_clock::now();
  EXPECT_TRUE(s.WriteString("GameSave1", "after the wait", error)) << error;
  EXPECT_GE(std::chrono::steady_clock::now() - start, std::chrono::milliseconds(400));
  release.join();
  EXPECT_EQ(s.GetString("GameSave1"), "after the wait");

  ASSERT_TRUE(other.Exec("BEGIN IMMEDIATE;"));
  EXPECT_FALSE(s.WriteString("GameSave1", "refused", error));
  EXPECT_NE(error.find("locked"), std::string::npos) << error;
  ASSERT_TRUE(other.Exec("COMMIT;"));
  EXPECT_TRUE(s.WriteString("GameSave1", "the next try", error)) << error;
  EXPECT_EQ(s.GetString("GameSave1"), "the next try");
}

// A file held exclusively while the store opens: a short hold is waited out; a long one
// leaves the file untouched (it is no broken file) and says the store is locked.
TEST(SettingsRepairTest, AStoreHeldWhileItOpensIsWaitedForAndNeverTakenForABrokenOne) {
  const auto dir = testing_support::FreshFolder("locked-store");
  const fs::path db = dir / "settings.db";
  RawDb other(db);
  ASSERT_TRUE(other.Exec(std::string(kTable) + "INSERT INTO settings VALUES('GameSave1', NULL, 'theirs');"));
  ASSERT_TRUE(other.Exec("PRAGMA locking_mode=EXCLUSIVE; BEGIN EXCLUSIVE; SELECT count(*) FROM settings;"));
  std::thread release([&] {
    std::this_thread::sleep_for(std::chrono::milliseconds(500));
    other.Exec("COMMIT; PRAGMA locking_mode=NORMAL; SELECT count(*) FROM settings;");
  });
  {
    SettingsStore s(db.string());
    release.join();
    EXPECT_TRUE(s.IsPersistent()) << s.OpenError();
    EXPECT_EQ(s.GetString("GameSave1"), "theirs");
  }
  ASSERT_TRUE(other.Exec("PRAGMA locking_mode=EXCLUSIVE; BEGIN EXCLUSIVE; SELECT count(*) FROM settings;"));
  engine::LogCapture log;
  SettingsStore held(db.string());
  EXPECT_FALSE(held.IsPersistent());
  EXPECT_TRUE(held.IsLocked());
  EXPECT_EQ(held.Repaired(), "");
  EXPECT_FALSE(fs::exists(dir / "recovered"));
  ASSERT_TRUE(other.Exec("COMMIT;"));
}

}  // namespace
