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

std::set<std::string> SpritesOf(const fs::path& atlas);

// Reads the whole file into a string before parsing. A file that cannot be opened gives an empty
// string, on which parse throws, so a missing table or atlas fails the test at once.
nlohmann::json ReadJson(const fs::path& p) {
  std::ifstream in(p);
  return nlohmann::json::parse(std::string((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>()));
}

std::set<std::string> SpritesOf(const fs::path& atlas) {
  std::set<std::string> names;
  // Copied, because the parsed document is a temporary that ends with this line. An atlas object
  // without this key gives null, hence an empty set, and the failures then show up at each name
  // looked up.
  const nlohmann::json sprites = ReadJson(atlas)["sprites"];
  for (const auto& s : sprites) names.insert(s["name"].get<std::string>());
  return names;
}

// Uses expectations rather than assertions, so that one run reports every missing name instead of
// stopping at the first.
TEST(CatalogNamesTest, EveryNamedAssetIsThere) {
  const fs::path catalog = testing_support::BuiltCatalog();
  const nlohmann::json birds = ReadJson(catalog / "Table/BirdTable.json");
  const std::set<std::string> pictures = SpritesOf(catalog / "Atlas/BirdSpriteAtlas.atlas");
  const std::set<std::string> photos = SpritesOf(catalog / "Atlas/PhotoAtlas.atlas");
  // Indexed by the Sound number in a bird's row, so the order matters and the number must lie
  // between 0 and 7.
  const char* kinds[] = {"None", "Chicken", "Duck", "Eagle", "Parrot", "Small", "Middle", "Owl"};
  for (const auto& [id, row] : birds.items()) {
    EXPECT_TRUE(pictures.count(row["Asset"].get<std::string>())) << "picture of " << id;
    EXPECT_TRUE(pictures.count(row["Asset"].get<std::string>() + "_Fly")) << "flying picture of " << id;
    EXPECT_TRUE(photos.count(row["Photo"].get<std::string>())) << "photo of " << id;
    const int kind = row["Sound"].get<int>();
    // Kind 5, Small, has three drag calls, kind 3, Eagle, has one and the others two. A row with
    // Sound 3 thus needs only BirdDrag_Eagle_1.wav, while Sound 5 needs BirdDrag_Small_1.wav to
    // BirdDrag_Small_3.wav.
    const int variants = kind == 5 ? 3 : kind == 3 ? 1 : 2;
    for (int n = 1; n <= variants; ++n) {
      const std::string call = std::string("BirdDrag_") + kinds[kind] + "_" + std::to_string(n) + ".wav";
      EXPECT_TRUE(fs::exists(catalog / "Music/Sound" / call)) << call << " for " << id;
    }
    EXPECT_TRUE(fs::exists(catalog / "Music/Sound" / (std::string("BirdTap_") + kinds[kind] + ".wav"))) << id;
  }
  // Sound names are numbered from 1, and this bound is written by hand: a name added after 21 is
  // checked only once the bound is raised.
  for (int s = 1; s <= 21; ++s) {
    const std::string name = game::SoundFileName(game::SoundName(s));
    EXPECT_TRUE(fs::exists(catalog / "Music/Sound" / (name + ".wav"))) << name;
  }
  const std::set<std::string> props = SpritesOf(catalog / "Atlas/PropsAtlas.atlas");
  for (int q = 0; q < 16; ++q) EXPECT_TRUE(props.count("Field_" + std::to_string(q)));
  for (const char* name :
       {"PlaceNormal", "PlaceSame",  "PlaceTarget",  "LevelBadge",    "Box_blue",    "Box_yellow", "SellBucket",
        "MarkerOn",    "MarkerOff",  "MarkerDecoOn", "MarkerDecoOff", "Coin",        "Flag",       "Flag_g",
        "Shed",        "Shed_bonus", "FingerClick",  "Puff",          "Star",        "ButtonBuy",  "ButtonBlue",
        "ButtonGreen", "ButtonPink", "ButtonGrey",   "IconShop",      "IconSpeedUp", "IconAlbum",  "IconOption",
        "LevelStar",   "Tree",       "Bush"})
    EXPECT_TRUE(props.count(name)) << name;
  const std::set<std::string> icons = SpritesOf(catalog / "Atlas/BackgroundIconAtlas.atlas");
  for (const char* deco : {"TrackLand", "BirdHome", "Waterfall", "Shed", "Rafflesia", "Forest", "Fence"}) {
    EXPECT_TRUE(icons.count(deco)) << deco;
    const std::string picture = std::string("Deco_") + deco;
    // A decoration's picture may be stored under its plain name or with the suffix _0; either will
    // do. Its icon, checked above, has to carry the plain name.
    EXPECT_TRUE(props.count(picture) || props.count(picture + "_0")) << picture;
  }
  for (const char* track : {"Common", "SpeedUp"})
    EXPECT_TRUE(fs::exists(catalog / "Music/BGM" / (std::string(track) + ".mp3")));
  for (const char* t : {"Template/Game/GameScene.prefab", "Template/Game/Place.prefab", "Template/Game/Bird.prefab",
                        "Template/Game/Box.prefab", "Template/Game/BirdFly.prefab", "Template/Game/MoneyEarn.prefab",
                        "Animate/Tutorial/FingerClick.prefab"})
    EXPECT_TRUE(fs::exists(catalog / t)) << t;
}

}  // namespace
