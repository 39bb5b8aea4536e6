// Slots the game did not leave as it wrote them, and a start that must still find the
// player's progress in whichever slot can be read.
#include <gtest/gtest.h>
#include <sqlite3.h>
#include <unistd.h>

#include <fstream>

#include "../support/EngineFixture.h"
#include "app/CommandLine.h"
#include "app/harness/Harness.h"
#include "engine/storage/Files.h"

namespace {

namespace fs = std::filesystem;

// Past the tutorial with 1000 to spend and three sparrows.
constexpr const char* kSeed =
    R"({"FeatureTip":495,"SceneDatas":{"1":{"Money":"1000","Level":1,"BirdHave":["Bird1_1"],)"
    R"("MaxBird":"Bird1_1","PlaceState":{"0":{"BirdID":"Bird1_1"},"1":{"BirdID":"Bird1_1"},"2":{"BirdID":"Bird1_1"}}}}})";

app::Options Options(const fs::path& folder, bool dev = false) {
  app::Options o;
  o.headless = true;
  o.dev = dev;
  o.dataDir = folder.string();
  o.seed = 5;
  o.now = engine::DateTime::ParseIso8601("2026-12-23T08:00:00+09:00");
  return o;
}

std::vector<std::string> Recovered(const fs::path& folder) {
  std::vector<std::string> texts;
  std::error_code ec;
  for (const auto& entry : fs::directory_iterator(folder / "recovered", ec))
    texts.push_back(engine::ReadWholeFile(entry.path()).value_or("?"));
  std::sort(texts.begin(), texts.end());
  return texts;
}

// The two slots as another writer left them: values bound by SQLite's storage class.
void WriteSlots(const fs::path& db, const std::string& sql1, const std::string& sql2) {
  sqlite3* h = nullptr;
  ASSERT_EQ(sqlite3_open(db.c_str(), &h), SQLITE_OK);
  const std::string create = "CREATE TABLE settings(key TEXT PRIMARY KEY, int_value INTEGER, text_value TEXT);";
  ASSERT_EQ(sqlite3_exec(h, create.c_str(), nullptr, nullptr, nullptr), SQLITE_OK);
  int n = 1;
  for (const std::string* value : {&sql1, &sql2}) {
    sqlite3_stmt* s = nullptr;
    const std::string insert =
        "INSERT INTO settings(key, text_value) VALUES('GameSave" + std::to_string(n++) + "', " + *value + ")";
    ASSERT_EQ(sqlite3_prepare_v2(h, insert.c_str(), -1, &s, nullptr), SQLITE_OK) << insert;
    if (sqlite3_bind_parameter_count(s) == 1) sqlite3_bind_blob(s, 1, kSeed, int(strlen(kSeed)), SQLITE_STATIC);
    ASSERT_EQ(sqlite3_step(s), SQLITE_DONE);
    sqlite3_finalize(s);
  }
  sqlite3_close(h);
}

// Save rows stored as blobs read as empty: a new game started, nothing was kept, and the
// first save overwrote the good slots.
TEST(SaveRecoveryTest, SlotsOfAnyStorageClassAreReadAsTheirText) {
  struct Case {
    const char* name;
    std::string slot1, slot2;  // SQL values; ?1 is the seed as a blob
    const char* expect;
    std::vector<std::string> recovered;  // kept when no slot could be read
  };
  const Case cases[] = {
      {"both slots blobs", "?1", "?1", "expect money == 1000\nexpect errors.length == 0\n", {}},
      {"a primary of bytes that are no text",
       "X'FF00FE'",
       "?1",
       "expect money == 1000\nexpect errors.length == 1\nexpect errors.0 contains \"GameSave1 cannot be read\"\n",
       {}},
      {"bytes that are no text in both",
       "X'FF00FE'",
       "X'C3'",
       "expect money == 2000\nexpect errors.length == 3\n",
       {std::string("\xc3"), std::string("\xff\x00\xfe", 3)}},
      {"integers in both", "12345", "678", "expect money == 2000\nexpect errors.length == 3\n", {"12345", "678"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const fs::path folder = testing_support::FreshFolder("storage-class-slots");
    WriteSlots(folder / "settings.db", c.slot1, c.slot2);
    EXPECT_EQ(app::Harness(Options(folder)).RunText(std::string("until started == true 5\n") + c.expect), 0);
    EXPECT_EQ(Recovered(folder), c.recovered);
  }
}

// A primary file that cannot be read let an exception escape the boot, and the game hung
// on its loading screen with a good backup beside it.
TEST(SaveRecoveryTest, InDevelopmentModeEveryReadErrorIsAnUnreadableSlotAndTheBackupIsRead) {
  struct Case {
    const char* name;
    void (*make)(const fs::path& file);
  };
  const Case cases[] = {
      {"a folder", [](const fs::path& f) { fs::create_directories(f / "inside"); }},
      {"a link to itself", [](const fs::path& f) { fs::create_symlink(f.filename(), f); }},
      {"a file that may not be read",
       [](const fs::path& f) {
         std::ofstream(f) << kSeed;
         fs::permissions(f, fs::perms::none);
       }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    if (std::string(c.name) == "a file that may not be read" && ::geteuid() == 0) continue;  // root reads it
    const fs::path folder = testing_support::FreshFolder("dev-read-error");
    std::string error;
    ASSERT_TRUE(engine::WriteFileAtomic(folder / "GameSave2.dat", kSeed, error)) << error;
    c.make(folder / "GameSave1.dat");
    EXPECT_EQ(app::Harness(Options(folder, true))
                  .RunText("until started == true 5\nexpect money == 1000\nexpect places.2.bird == \"Bird1_1\"\n"
                           "expect errors.length == 1\nexpect errors.0 contains \"GameSave1.dat\"\n"),
              0);
  }
}

// A start with a deeply nested primary (a stack overflow in the JSON parse at every start)
// reads the good backup.
TEST(SaveRecoveryTest, ADeeplyNestedPrimaryIsUnreadableAndTheBackupIsRead) {
  const fs::path folder = testing_support::FreshFolder("deep-primary");
  std::string error;
  const std::string deep = R"({"Extra":)" + std::string(50000, '[') + std::string(50000, ']') + "}";
  ASSERT_TRUE(engine::WriteFileAtomic(folder / "GameSave1.dat", deep, error)) << error;
  ASSERT_TRUE(engine::WriteFileAtomic(folder / "GameSave2.dat", kSeed, error)) << error;
  EXPECT_EQ(app::Harness(Options(folder, true))
                .RunText("until started == true 5\nexpect money == 1000\nexpect errors.length == 1\n"
                         "expect errors.0 contains \"nested deeper\"\n"),
            0);
}

// Played at the last second of the year 9999 (in the first time zone to reach it), the
// game wrote a date of the year 10000 and the next start rejected both slots.
TEST(SaveRecoveryTest, AGamePlayedAtTheEndOfTimeRestartsFromItsSave) {
  for (const char* now : {"9999-12-31T23:59:59+14:00", "9999-12-31T23:59:50-12:00", "0000-01-01T00:00:00+14:00"}) {
    SCOPED_TRACE(now);
    const fs::path folder = testing_support::FreshFolder("end-of-time");
    app::Options o = Options(folder);
    o.now = engine::DateTime::ParseIso8601(now);
    o.save = (folder / "seed.json").string();
    std::ofstream(o.save) << kSeed;
    EXPECT_EQ(app::Harness(o).RunText("until started == true 5\npress ButtonBuyLvMin\nwait 12\npause\ncrash\n"
                                      "until started == true 5\nexpect money == 40\nexpect errors.length == 0\n"
                                      "expect places.3.bird == \"Bird1_1\"\n"),
              0);
  }
}

}  // namespace
