// What the preload must have done by the first playable frame, checked on the built
// catalog through the harness.
#include <gtest/gtest.h>

#include <filesystem>

#include "../support/EngineFixture.h"
#include "app/CommandLine.h"
#include "app/harness/Harness.h"
#include "game/resources/ResourceStation.h"

namespace {

// Board, bird and HUD code reads tables synchronously during play, so every table file of
// the catalog must be parsed before the game can be played; a table parsed only by its
// first asynchronous reader left a bird bought onto an empty board without its look.
TEST(PreloadTest, EveryTableOfTheCatalogIsParsedAtTheFirstPlayableFrame) {
  app::Options o;
  o.headless = true;
  o.dataDir = testing_support::FreshFolder("preload-tables").string();
  o.seed = 5;
  o.now = engine::DateTime::ParseIso8601("2026-12-23T08:00:00+09:00");
  app::Harness harness(o);
  ASSERT_EQ(harness.RunText("until started == true 5\n"), 0);
  const game::ResourceStation& resources = game::ResourceStation::Instance();
  int tables = 0;
  for (const auto& file : std::filesystem::directory_iterator(testing_support::BuiltCatalog() / "Table")) {
    if (file.path().extension() != ".json") continue;
    ++tables;
    EXPECT_TRUE(resources.HasTable(file.path().stem().string())) << file.path().filename() << " is not parsed";
  }
  EXPECT_GE(tables, 7);  // the catalog was found
}

}  // namespace
