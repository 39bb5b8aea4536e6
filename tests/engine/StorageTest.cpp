#include <gtest/gtest.h>
#include <sys/wait.h>

#include <unistd.h>
#include <csignal>

#include <fstream>

#include "../support/EngineFixture.h"
#include "engine/core/Log.h"
#include "engine/storage/DataFolderLock.h"
#include "engine/storage/Files.h"
#include "engine/storage/SettingsStore.h"

namespace {

using engine::SettingsStore;

TEST(SettingsStoreTest, ValuesSurviveAReopen) {
  const auto dir = testing_support::FreshFolder("settings-reopen");
  const std::string path = (dir / "settings.db").string();
  {
    SettingsStore s(path);
    ASSERT_TRUE(s.IsPersistent());
    EXPECT_TRUE(s.SetInt("IsMuteBGM", 1));
    EXPECT_TRUE(s.SetString("GameSave1", "{\"Money\":\"12\"}"));
    EXPECT_TRUE(s.SetString("quote'key\"; DROP TABLE settings;--", "text with ' and \""));
    EXPECT_TRUE(s.SetInt("Replaced", 5));
    EXPECT_TRUE(s.SetString("Replaced", "now a text"));
  }
  SettingsStore s(path);
  EXPECT_EQ(s.GetInt("IsMuteBGM"), 1);
  EXPECT_EQ(s.GetString("GameSave1"), "{\"Money\":\"12\"}");
  EXPECT_EQ(s.GetString("quote'key\"; DROP TABLE settings;--"), "text with ' and \"");
  EXPECT_EQ(s.FindInt("Replaced"), std::nullopt);
  EXPECT_EQ(s.GetString("Replaced"), "now a text");
  EXPECT_EQ(s.GetInt("Missing", 7), 7);
  EXPECT_FALSE(s.HasKey("Missing"));
  EXPECT_EQ(s.Keys().size(), 4u);
  EXPECT_TRUE(s.DeleteKey("IsMuteBGM"));
  EXPECT_FALSE(s.HasKey("IsMuteBGM"));
}

TEST(SettingsStoreTest, AWriteThatReturnedSurvivesAKilledProcess) {
  const auto dir = testing_support::FreshFolder("settings-crash");
  const std::string path = (dir / "settings.db").string();
  const pid_t child = fork();
  ASSERT_GE(child, 0);
  if (child == 0) {
    SettingsStore s(path);
    s.SetString("GameSave2", "written before the crash");
    _exit(0);  // no destructor, no close: as if killed
  }
  int status = 0;
  waitpid(child, &status, 0);
  SettingsStore s(path);
  EXPECT_EQ(s.GetString("GameSave2"), "written before the crash");
}

// An unusable file is kept whole beside the store, in recovered/, byte for byte; the store
// that replaces it is a real one. It used to stay in place while every setting and save of
// the run went to memory only, and the player was not told.
TEST(SettingsStoreTest, AFileThatIsNotADatabaseIsKeptInRecoveredAndAFreshStoreTakesItsPlace) {
  const auto dir = testing_support::FreshFolder("settings-bad");
  const auto path = dir / "settings.db";
  const std::string garbage(4096, 'x');
  std::ofstream(path) << garbage;
  engine::LogCapture log;
  SettingsStore s(path.string(), "20261223-090000+0900");
  EXPECT_TRUE(s.IsPersistent());
  EXPECT_TRUE(log.Contains(path.string()));
  const auto kept = dir / "recovered" / "settings-20261223-090000+0900.db";
  EXPECT_EQ(s.Repaired(), kept.string());
  EXPECT_EQ(engine::ReadWholeFile(kept), garbage);
  EXPECT_TRUE(s.SetInt("IsRate", 1));
  EXPECT_EQ(SettingsStore(path.string()).GetInt("IsRate"), 1);
}

// Two copies of the game on one folder fought over the store ("database is locked", 16
// failed backup writes in 8 s). The folder is held by one process at a time, and a killed
// holder lets go of it.
TEST(DataFolderLockTest, OneProcessHoldsTheFolderUntilItEndsHoweverItEnds) {
  const auto dir = testing_support::FreshFolder("folder-lock");
  int ready[2];
  ASSERT_EQ(pipe(ready), 0);
  const pid_t holder = fork();
  ASSERT_GE(holder, 0);
  if (holder == 0) {
    engine::DataFolderLock lock(dir);
    const char state = lock.GetState() == engine::DataFolderLock::State::Held ? 'h' : 'x';
    (void)!write(ready[1], &state, 1);
    pause();  // until killed
    _exit(0);
  }
  char state = 0;
  ASSERT_EQ(read(ready[0], &state, 1), 1);
  EXPECT_EQ(state, 'h');
  {
    engine::DataFolderLock second(dir);
    EXPECT_TRUE(second.InUse());
    EXPECT_NE(second.InUseMessage().find(dir.string()), std::string::npos);
  }
  kill(holder, SIGKILL);
  waitpid(holder, nullptr, 0);
  engine::DataFolderLock after(dir);
  EXPECT_EQ(after.GetState(), engine::DataFolderLock::State::Held);
  close(ready[0]);
  close(ready[1]);
}

TEST(FilesTest, AtomicWriteReplacesTheWholeFileAndLeavesNoTemporary) {
  const auto dir = testing_support::FreshFolder("atomic");
  const auto path = dir / "GameSave1.dat";
  std::string error;
  ASSERT_TRUE(engine::WriteFileAtomic(path, "first", error)) << error;
  ASSERT_TRUE(engine::WriteFileAtomic(path, "second, longer", error)) << error;
  EXPECT_EQ(engine::ReadWholeFile(path), "second, longer");
  EXPECT_FALSE(std::filesystem::exists(path.string() + ".tmp"));
  EXPECT_FALSE(engine::WriteFileAtomic(dir / "missing" / "x.dat", "y", error));
  EXPECT_FALSE(error.empty());
}

TEST(FilesTest, TheDataFolderIsCreatedWhenMissing) {
  const auto dir = testing_support::FreshFolder("datafolder") / "nested" / "featherloop";
  std::string error;
  EXPECT_EQ(engine::ResolveDataFolder(dir.string(), error), dir);
  EXPECT_TRUE(std::filesystem::is_directory(dir));
}

}  // namespace
