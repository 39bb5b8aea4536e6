// assetgen OUTPUT: draws every picture and synthesises every sound of the game into
// OUTPUT, laid out as the catalog wants it. Run by the build whenever its sources change.
#include <fontconfig/fontconfig.h>

#include <cstdio>
#include <filesystem>
#include <string>

#include "AppIcon.h"
#include "AtlasWriter.h"
#include "BirdKind.h"
#include "BirdPainter.h"
#include "Decorations.h"
#include "Draw.h"
#include "LevelUpArt.h"
#include "NewBirdArt.h"
#include "OfflineArt.h"
#include "Packer.h"
#include "Props.h"
#include "SaveCodeArt.h"
#include "Sounds.h"
#include "UiKit.h"

namespace {

// The board's birds: 256 pixels for about 1.4 world units.
constexpr int kBirdCell = 256;
constexpr double kBirdPixelsPerUnit = 180;

// Each bird standing ("Bird1_n") and at the top of a wing beat ("Bird1_n_Fly").
bool Birds(const std::string& atlasFolder, std::string& error) {
  const auto& kinds = assetgen::BirdKinds();
  const size_t n = kinds.size();
  std::vector<assetgen::AtlasCell> cells;
  for (size_t i = 0; i < n; ++i) cells.push_back({"Bird1_" + std::to_string(i + 1)});
  for (size_t i = 0; i < n; ++i) cells.push_back({"Bird1_" + std::to_string(i + 1) + "_Fly"});
  return assetgen::WriteAtlas(
      atlasFolder, "BirdSpriteAtlas", cells, kBirdCell, 8, kBirdPixelsPerUnit,
      [&](cairo_t* cr, size_t i) { PaintBird(cr, kinds[i % n], kBirdCell, int(i % n) + 1, i >= n); }, error);
}

// The album's photos: each bird on a card of its own colour.
bool Photos(const std::string& atlasFolder, std::string& error) {
  const auto& kinds = assetgen::BirdKinds();
  std::vector<assetgen::AtlasCell> cells;
  for (size_t i = 0; i < kinds.size(); ++i) cells.push_back({"Photo1_" + std::to_string(i + 1)});
  return assetgen::WriteAtlas(
      atlasFolder, "PhotoAtlas", cells, kBirdCell, 8, kBirdPixelsPerUnit,
      [&](cairo_t* cr, size_t i) {
        assetgen::RoundedRect(cr, 6, 6, kBirdCell - 12, kBirdCell - 12, 28);
        assetgen::FillVertical(cr, assetgen::Lighter(kinds[i].body, 0.75), assetgen::Lighter(kinds[i].body, 0.45), 6,
                               kBirdCell - 6, 6);
        PaintBird(cr, kinds[i], kBirdCell, int(i) + 1);
      },
      error, true);
}

// The scene's props, the decorations' pictures and the popups' kit, in one atlas.
std::vector<assetgen::Picture> Props() {
  std::vector<assetgen::Picture> all = assetgen::PropPictures();
  for (auto& p : assetgen::DecorationPictures()) all.push_back(std::move(p));
  for (auto& p : assetgen::UiKitPictures()) all.push_back(std::move(p));
  for (auto& p : assetgen::NewBirdPictures()) all.push_back(std::move(p));
  for (auto& p : assetgen::LevelUpPictures()) all.push_back(std::move(p));
  for (auto& p : assetgen::OfflinePictures()) all.push_back(std::move(p));
  for (auto& p : assetgen::SaveCodePictures()) all.push_back(std::move(p));
  return all;
}

// The animated looks: each bird in four layers (back, wing, front, blink) of 160 pixels,
// in the bird animation bundle's own atlas.
bool AnimatedLooks(const std::string& folder, std::string& error) {
  const auto& kinds = assetgen::BirdKinds();
  const char* suffix[] = {"_Back", "_Wing", "_Front", "_Lid"};
  const int layer[] = {assetgen::kBack, assetgen::kWing, assetgen::kFront, assetgen::kLid};
  std::vector<assetgen::AtlasCell> cells;
  for (size_t i = 0; i < kinds.size(); ++i)
    for (const char* s : suffix) cells.push_back({"Bird1_" + std::to_string(i + 1) + s});
  constexpr int kCell = 160;
  return assetgen::WriteAtlas(
      folder, "BirdAnimate", cells, kCell, 12, kBirdPixelsPerUnit * kCell / kBirdCell,
      [&](cairo_t* cr, size_t c) { PaintBird(cr, kinds[c / 4], kCell, int(c / 4) + 1, false, layer[c % 4]); }, error);
}

// Each bird's animated look as a template of the same bundle, named as the bird table's
// Asset names it: the popups take a bird's look from the pool by that name. Every one
// names the game's one builder of a look, which dresses it for its bird.
bool LookTemplates(const std::filesystem::path& folder, std::string& error) {
  for (size_t i = 0; i < assetgen::BirdKinds().size(); ++i) {
    const std::filesystem::path file = folder / ("Bird1_" + std::to_string(i + 1) + ".prefab");
    FILE* f = std::fopen(file.c_str(), "wb");
    const bool written = f && std::fputs("{\"builder\": \"BirdAnimate_Look\"}\n", f) >= 0;
    if (f && std::fclose(f) != 0) return error = "cannot write " + file.string(), false;
    if (!written) return error = "cannot write " + file.string(), false;
  }
  return true;
}

int Generate(const std::filesystem::path& out) {
  for (const char* folder : {"Atlas", "Animate/Bird", "Music/Sound", "Music/BGM", "Icon"}) {
    std::error_code ec;
    std::filesystem::create_directories(out / folder, ec);
    if (ec) {
      std::fprintf(stderr, "assetgen: cannot make %s: %s\n", (out / folder).c_str(), ec.message().c_str());
      return 1;
    }
  }
  const std::string atlas = (out / "Atlas").string();
  std::string error;
  std::vector<assetgen::Picture> props = Props();
  if (!assetgen::AddRateCaptions(props, error) || !Birds(atlas, error) || !Photos(atlas, error) ||
      !AnimatedLooks((out / "Animate/Bird").string(), error) || !LookTemplates(out / "Animate/Bird", error) ||
      !assetgen::WritePacked(atlas, "PropsAtlas", std::move(props), 2048, error) ||
      !assetgen::WritePacked(atlas, "BackgroundIconAtlas", assetgen::DecorationIcons(), 512, error) ||
      !assetgen::WriteSounds((out / "Music/Sound").string(), error) ||
      !assetgen::WriteMusic((out / "Music/BGM").string(), error) ||
      !assetgen::WriteAppIcons((out / "Icon").string(), error)) {
    std::fprintf(stderr, "assetgen: %s\n", error.c_str());
    return 1;
  }
  return 0;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 2) {
    std::fprintf(stderr, "usage: assetgen OUTPUT_FOLDER\n");
    return 2;
  }
  const int status = Generate(argv[1]);
  // The fonts the captions were drawn with are let go, so that a leak check of the run
  // finds only what the generator itself forgot.
  cairo_debug_reset_static_data();
  FcFini();
  return status;
}
