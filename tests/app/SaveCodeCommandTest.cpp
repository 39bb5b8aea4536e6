// featherloop save export / import / check: a game moves from one data folder to another
// by its code with nothing lost; a code that cannot be taken in changes nothing; one that
// is taken in keeps the save it replaced under recovered/.
#include <gtest/gtest.h>

#include <sstream>

#include "../support/EngineFixture.h"
#include "app/SaveCommand.h"
#include "app/harness/Harness.h"
#include "engine/storage/DataFolderLock.h"
#include "engine/storage/Files.h"
#include "engine/storage/SettingsStore.h"
#include "game/save/PlayerData.h"
#include "game/save/SaveCode.h"

namespace {

namespace fs = std::filesystem;

// Runs the save command in process on folders that a real headless game has played in, and checks
// its status, its output and what it left in the folder. A test first plays a game to fill the
// slots, then exports, imports or checks, and at last either starts the game again or reads the
// slots directly to see the effect. The tests tell three statuses apart: 0 for success, 1 for a
// save or code that cannot be used, 2 for a wrong command line or a folder in use.
struct Ran {
  int status;
  std::string out, err;
};

// Takes the arguments by value because it puts the leading "save" in front itself; callers pass
// only what follows. The input matters only to an import whose code is given as "-".
Ran Save(std::vector<std::string> args, const std::string& input = "") {
  args.insert(args.begin(), "save");
  std::istringstream in(input);
  std::ostringstream out, err;
  const int status = app::RunSaveCommand(args, in, out, err);
  return {status, out.str(), err.str()};
}

// The dev flag chooses where the slots live: files when true, settings.db when false. Clock and
// seed are the same for every start, so dumps from two folders can be compared without differences
// caused by elapsed time.
app::Options Game(const fs::path& folder, bool dev) {
  app::Options o;
  o.headless = true;
  o.dataDir = folder.string();
  o.dev = dev;
  o.seed = 11;
  o.lang = "en_US";
  o.now = engine::DateTime::ParseIso8601("2026-12-23T08:00:00+09:00");
  return o;
}

// A game past the tutorial, played a little: a merge, a buy, a bird sent running.
void PlayAGame(const fs::path& folder, bool dev) {
  app::Options o = Game(folder, dev);
  // Only this helper names a save to begin from. The starts in Shown leave it unset, so they read
  // what the folder itself holds.
  o.save = FEATHERLOOP_TEST_DATA "/scenarios/saves/merge_chain.json";
  // The expects inside the script prove that the buy took money and that one bird runs, so later
  // comparisons have something to lose. A failed assertion returns from this helper only; the
  // calling test goes on.
  ASSERT_EQ(app::Harness(o).RunText("until started == true 5\ndrag_place 0 1\nwait 1\npress ButtonBuyLvMin\nwait 1\n"
                                    "drag_place_track 2\nwait 3\nexpect money < 100000\nexpect runners.length == 1\n"
                                    "quit\n"),
            0);
}

// What a start of the game shows of its save: the tree as read, and the board and money
// built from it.
nlohmann::json Shown(const fs::path& folder, bool dev) {
  app::Harness h(Game(folder, dev));
  EXPECT_EQ(h.RunText("until started == true 5\n"), 0);
  const nlohmann::json d = h.Dump();
  nlohmann::json out;
  // A key absent from the dump becomes null instead of throwing, so it still compares equal when
  // both folders lack it.
  for (const char* key : {"save", "money", "moneyPer", "level", "exp", "maxBird", "birdHave", "tips", "decorations"})
    out[key] = d.value(key, nlohmann::json());
  for (const auto& place : d["places"]) out["places"].push_back({place["bird"], place["box"], place["running"]});
  return out;
}

std::string Code(const fs::path& folder, bool dev) {
  std::vector<std::string> args = {"export", "--data-dir", folder.string()};
  if (dev) args.push_back("--dev");
  const Ran r = Save(args);
  EXPECT_EQ(r.status, 0) << r.err;
  // The code is the first line of the output. Without a newline, find gives npos and the whole
  // output is returned.
  return r.out.substr(0, r.out.find('\n'));
}

// With the error code given, a missing recovered folder yields an empty list instead of an
// exception, which is how the tests see that nothing was kept. The order of the entries is
// unspecified.
std::vector<fs::path> Recovered(const fs::path& folder) {
  std::vector<fs::path> out;
  std::error_code ec;
  for (const auto& entry : fs::directory_iterator(folder / "recovered", ec)) out.push_back(entry.path());
  return out;
}

TEST(SaveCodeCommandTest, AGameMovesToAnotherFolderByItsCodeWithNothingLost) {
  struct Case {
    const char* name;
    bool fromDev, toDev;
  };
  const Case cases[] = {
      {"store to store", false, false}, {"store to files", false, true}, {"files to store", true, false}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const fs::path from = testing_support::FreshFolder("code-from"), to = testing_support::FreshFolder("code-to");
    PlayAGame(from, c.fromDev);
    const std::string code = Code(from, c.fromDev);
    std::vector<std::string> args = {"import", code, "--data-dir", to.string()};
    if (c.toDev) args.push_back("--dev");
    const Ran imported = Save(args);
    ASSERT_EQ(imported.status, 0) << imported.err;
    EXPECT_NE(imported.out.find("Imported the save: level "), std::string::npos) << imported.out;
    // Each folder gets a fresh start in its own mode, so this compares what the game builds from
    // the slots, not the stored text, which may be laid out differently.
    const nlohmann::json there = Shown(to, c.toDev), here = Shown(from, c.fromDev);
    EXPECT_EQ(there, here);
    // Each place is a triple of bird, box and running, so a "true" can only come from the running
    // flag. It shows that the equality above covered a running bird and not just an idle board.
    EXPECT_NE(here["places"].dump().find("true"), std::string::npos) << "a runner came along";
  }
}

TEST(SaveCodeCommandTest, ACodeThatCannotBeTakenInChangesNothing) {
  const fs::path folder = testing_support::FreshFolder("code-refused");
  PlayAGame(folder, false);
  std::string damaged = Code(folder, false);
  // Swaps one character in the middle for a different one. Writing 'A' regardless would leave the
  // code intact whenever an 'A' already stood there.
  damaged[damaged.size() / 2] = damaged[damaged.size() / 2] == 'A' ? 'B' : 'A';
  const std::string text = R"({"SceneDatas":{"1":{"Money":"5000"}}})";
  struct Case {
    const char* name;
    std::string code;
    const char* says;
  };
  // Each code fails at a different stage: one altered character, a sound save under a version one
  // too high, a well-formed code whose save has text where the level number belongs, and plain
  // text that is no code.
  const Case cases[] = {
      {"damaged", damaged, "damaged"},
      {"newer", game::SaveCode::Make(text, game::SaveCode::kVersion + 1), "newer version"},
      {"unreadable save", game::SaveCode::Make(R"({"SceneDatas":{"1":{"Level":"high"}}})"), "cannot be read"},
      {"no code", "hello", "no save code"},
  };
  const std::string db = (folder / "settings.db").string();
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Read afresh before each import; both slots are compared with this one text afterwards, so
    // the test also relies on the played game having left them equal.
    const std::string one = engine::SettingsStore(db).GetString("GameSave1");
    const Ran r = Save({"import", c.code, "--data-dir", folder.string()});
    EXPECT_EQ(r.status, 1);
    EXPECT_NE(r.err.find(c.says), std::string::npos) << r.err;
    EXPECT_NE(r.err.find("nothing was changed"), std::string::npos) << r.err;
    EXPECT_EQ(engine::SettingsStore(db).GetString("GameSave1"), one);
    EXPECT_EQ(engine::SettingsStore(db).GetString("GameSave2"), one);
    EXPECT_TRUE(Recovered(folder).empty());
  }
}

TEST(SaveCodeCommandTest, AnImportKeepsTheSaveItReplacesUnderRecovered) {
  const fs::path folder = testing_support::FreshFolder("code-replace");
  PlayAGame(folder, false);
  const std::string db = (folder / "settings.db").string();
  const std::string before = engine::SettingsStore(db).GetString("GameSave1");
  // Money and level differ from those of the played game, which is at level 3, so the final start
  // cannot pass by reading the old save.
  const std::string text = R"({"FeatureTip":495,"SceneDatas":{"1":{"Money":"777","Level":4}}})";
  // Read from the input, as a code too long for a command line would be.
  const Ran r = Save({"import", "-", "--data-dir", folder.string()}, game::SaveCode::Make(text) + "\n");
  ASSERT_EQ(r.status, 0) << r.err;
  const std::vector<fs::path> kept = Recovered(folder);
  ASSERT_EQ(kept.size(), 1u);
  EXPECT_EQ(kept[0].filename().string().rfind("replaced-", 0), 0u) << kept[0];
  EXPECT_NE(r.out.find(kept[0].string()), std::string::npos) << r.out;
  game::PlayerData old, keptTree;
  std::string error;
  // 9 * 3600 is 32400 seconds, the +09:00 offset of the game's clock. Both texts are parsed with
  // it and compared as trees, so the kept file need not match the old slot byte for byte.
  ASSERT_TRUE(game::ParseSaveText(before, 9 * 3600, old, error)) << error;
  ASSERT_TRUE(game::ParseSaveText(*engine::ReadWholeFile(kept[0].string()), 9 * 3600, keptTree, error)) << error;
  EXPECT_EQ(keptTree, old);
  app::Harness h(Game(folder, false));
  ASSERT_EQ(
      h.RunText("until started == true 5\nexpect money == 777\nexpect level == 4\nexpect saveSlotsEqual == true\n"), 0);
}

TEST(SaveCodeCommandTest, CheckReportsEachSlotAndFailsOnOneThatCannotBeRead) {
  const fs::path folder = testing_support::FreshFolder("code-check");
  const Ran none = Save({"check", "--data-dir", folder.string()});
  EXPECT_EQ(none.status, 0);
  EXPECT_NE(none.out.find("no save yet"), std::string::npos) << none.out;
  EXPECT_FALSE(fs::exists(folder / "settings.db")) << "a check makes no store";

  PlayAGame(folder, false);
  const Ran good = Save({"check", "--data-dir", folder.string()});
  EXPECT_EQ(good.status, 0) << good.err;
  EXPECT_NE(good.out.find("GameSave1"), std::string::npos) << good.out;
  EXPECT_NE(good.out.find("GameSave2"), std::string::npos) << good.out;
  EXPECT_NE(good.out.find("good: level 3, money "), std::string::npos) << good.out;
  EXPECT_NE(good.out.find("Both slots hold the same save."), std::string::npos) << good.out;

  // Cuts the JSON short in the second slot only. The first stays readable, yet one bad slot is
  // enough for status 1.
  engine::SettingsStore((folder / "settings.db").string()).SetString("GameSave2", "{\"SceneDatas\":");
  const Ran bad = Save({"check", "--data-dir", folder.string()});
  EXPECT_EQ(bad.status, 1);
  EXPECT_NE(bad.out.find("CANNOT BE READ: not JSON"), std::string::npos) << bad.out;
  EXPECT_NE(bad.out.find("The slots differ."), std::string::npos) << bad.out;
}

TEST(SaveCodeCommandTest, NothingRunsOnAFolderAGameHoldsOrOnAWrongCommandLine) {
  const fs::path folder = testing_support::FreshFolder("code-held");
  PlayAGame(folder, false);
  const std::string code = Code(folder, false);
  {
    // The lock lives only in this block and is released at its end, before the remaining commands
    // run.
    const engine::DataFolderLock held(folder);
    const Ran r = Save({"import", code, "--data-dir", folder.string()});
    EXPECT_EQ(r.status, 2);
    EXPECT_TRUE(Recovered(folder).empty());
  }
  const std::vector<std::string> wrong[] = {{}, {"send"}, {"import"}, {"export", "--data-dir"}, {"check", "extra"}};
  for (const auto& args : wrong) EXPECT_EQ(Save(args).status, 2);
  // The command line is correct here but the folder has nothing to export, hence status 1 and not
  // 2.
  const Ran empty = Save({"export", "--data-dir", testing_support::FreshFolder("code-empty").string()});
  EXPECT_EQ(empty.status, 1);
  EXPECT_NE(empty.err.find("holds no save"), std::string::npos) << empty.err;
}

}  // namespace
