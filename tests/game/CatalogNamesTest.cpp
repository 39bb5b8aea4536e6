// Every asset the tables and the code ask for by name is in the built catalog.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <set>

#include <nlohmann/json.hpp>

#include "../support/EngineFixture.h"
#include "game/audio/SoundNames.h"

namespace {

namespace fs = std::filesystem;

nlohmann::json ReadJson(const fs::path& p) {
  std::ifstream in(p);
  return nlohmann::json::parse(std::string((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>()));
}

TEST(CatalogNamesTest, EveryNamedAssetIsThere) {
  const fs::path catalog = testing_support::BuiltCatalog();
  const nlohmann::json birds = ReadJson(catalog / "Table/BirdTable.json");
  const nlohmann::json atlas = ReadJson(catalog / "Atlas/BirdSpriteAtlas.atlas");
  std::set<std::string> pictures;
  for (const auto& s : atlas["sprites"]) pictures.insert(s["name"].get<std::string>());
  const char* kinds[] = {"None", "Chicken", "Duck", "Eagle", "Parrot", "Small", "Middle", "Owl"};
  for (const auto& [id, row] : birds.items()) {
    EXPECT_TRUE(pictures.count(row["Asset"].get<std::string>())) << "picture of " << id;
    const int kind = row["Sound"].get<int>();
    const int variants = kind == 5 ? 3 : kind == 3 ? 1 : 2;
    for (int n = 1; n <= variants; ++n) {
      const std::string call = std::string("BirdDrag_") + kinds[kind] + "_" + std::to_string(n) + ".wav";
      EXPECT_TRUE(fs::exists(catalog / "Music/Sound" / call)) << call << " for " << id;
    }
    EXPECT_TRUE(fs::exists(catalog / "Music/Sound" / (std::string("BirdTap_") + kinds[kind] + ".wav"))) << id;
  }
  for (int s = 1; s <= 21; ++s) {
    const std::string name = game::SoundFileName(game::SoundName(s));
    EXPECT_TRUE(fs::exists(catalog / "Music/Sound" / (name + ".wav"))) << name;
  }
  for (const char* track : {"Common", "SpeedUp"})
    EXPECT_TRUE(fs::exists(catalog / "Music/BGM" / (std::string(track) + ".mp3")));
  for (const char* t : {"Template/Game/GameScene.prefab", "Template/Game/Place.prefab", "Template/Game/Bird.prefab",
                        "Template/Game/Box.prefab", "Template/Game/BirdFly.prefab", "Template/Game/MoneyEarn.prefab",
                        "Animate/Tutorial/FingerClick.prefab"})
    EXPECT_TRUE(fs::exists(catalog / t)) << t;
}

}  // namespace
