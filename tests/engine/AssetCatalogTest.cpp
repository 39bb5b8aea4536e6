#include <gtest/gtest.h>

#include <fstream>

#include "../support/EngineFixture.h"
#include "engine/core/Log.h"

namespace {

class AssetCatalogTest : public testing_support::EngineFixture {
 protected:
  void SetUp() override {
    root = testing_support::FreshFolder("catalog");
    std::filesystem::create_directories(root / "Table");
    std::filesystem::create_directories(root / "Template" / "Game");
    std::ofstream(root / "Table" / "BirdTable.json") << R"({"Bird1_1":{}})";
    std::ofstream(root / "Template" / "Game" / "Bird.json") << "{}";
    std::ofstream(root / "Template" / "Game" / "Box.json") << "{}";
    std::ofstream(root.parent_path() / "outside.txt") << "secret";
    engine_ = MakeEngine(root);
  }
  std::filesystem::path root;
};

engine::Async<void> ReadInto(std::string address, std::string& out, bool& finished) {
  out = co_await engine::AssetCatalog::Current()->LoadText(std::move(address));
  finished = true;
}

TEST_F(AssetCatalogTest, ListsEverythingUnderAFolder) {
  EXPECT_EQ(E().assets.List("Template/Game"),
            (std::vector<std::string>{"Template/Game/Bird.json", "Template/Game/Box.json"}));
  EXPECT_EQ(E().assets.List("Template/Game/").size(), 2u);
  EXPECT_TRUE(E().assets.List("Template/Gam").empty());
  EXPECT_TRUE(E().assets.Exists("Table/BirdTable.json"));
}

TEST_F(AssetCatalogTest, ALoadCompletesOnTheMainThreadInALaterTick) {
  std::string text;
  bool finished = false;
  E().scheduler.StartDetached(ReadInto("Table/BirdTable.json", text, finished));
  EXPECT_FALSE(finished);
  Tick();
  EXPECT_TRUE(finished);
  EXPECT_EQ(text, R"({"Bird1_1":{}})");
}

TEST_F(AssetCatalogTest, AMissingAssetLogsOnceAndEndsTheWaitingRoutine) {
  engine::LogCapture log;
  std::string text = "untouched";
  bool finished = false;
  engine::RoutineHandle h = E().scheduler.StartDetached(ReadInto("Table/Nope.json", text, finished));
  Tick(3);
  EXPECT_FALSE(finished);
  EXPECT_FALSE(E().scheduler.IsRunning(h));
  EXPECT_EQ(log.CountContaining("Table/Nope.json"), 1);
  EXPECT_EQ(text, "untouched");
}

TEST_F(AssetCatalogTest, AddressesThatWouldLeaveTheRootAreRefusedAndNothingIsRead) {
  const char* refused[] = {"../outside.txt",        "Table/../../outside.txt", "/etc/passwd", "Table//BirdTable.json",
                           "Table\\BirdTable.json", "./Table/BirdTable.json",  "C:/x",        ""};
  for (const char* address : refused) {
    engine::LogCapture log;
    std::string text;
    bool finished = false;
    E().scheduler.StartDetached(ReadInto(address, text, finished));
    EXPECT_EQ(E().assets.InFlight(), 0u) << address;
    Tick();
    EXPECT_FALSE(finished) << address;
    EXPECT_TRUE(text.empty()) << address;
    EXPECT_TRUE(log.Contains("refused")) << address;
  }
}

TEST_F(AssetCatalogTest, ARootThatIsNoFolderOrHoldsNoFilesIsReported) {
  engine::AssetCatalog missing(root / "does-not-exist", true);
  EXPECT_EQ(missing.FileCount(), 0u);
  EXPECT_EQ(missing.Problem(), "is not a folder");
  std::filesystem::create_directories(root / "empty" / "Table");
  EXPECT_EQ(engine::AssetCatalog(root / "empty", true).Problem(), "holds no files");
  EXPECT_EQ(E().assets.Problem(), "");
}

}  // namespace

namespace {

TEST(AssetCatalogLinks, AFileThatIsALinkIsListedWhereTheLinkStands) {
  const auto root = testing_support::FreshFolder("catalog-links");
  std::filesystem::create_directories(root / "Font");
  const auto elsewhere = testing_support::FreshFolder("catalog-links-target") / "real.ttc";
  std::ofstream(elsewhere) << "font bytes";
  std::filesystem::create_symlink(elsewhere, root / "Font" / "Linked.ttf");
  engine::AssetCatalog catalog(root, true);
  EXPECT_EQ(catalog.List("Font"), (std::vector<std::string>{"Font/Linked.ttf"}));
}

}  // namespace
