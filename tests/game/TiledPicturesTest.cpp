// The large pictures of the generated catalog (the field and the two decorations that
// cover it) are cut into tiles. A renderer that filters its textures (the window's, on a
// graphics card) samples half a texel beyond a tile's rectangle at every scale but 1:1;
// had the atlas nothing there, dark seams would show between the tiles when the window is
// resized. So each tile carries a ring of what lies beyond its edge.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>

#include <nlohmann/json.hpp>

#include "../support/EngineFixture.h"
#include "engine/render/PixelImage.h"
#include "engine/storage/Files.h"

namespace {

struct Rect {
  int x, y, w, h;
};

struct TiledPicture {
  const char* name;
  int columns, rows;
};

// The pixel at (x, y) of the whole picture, read from the tile that holds it.
struct Tiles {
  const engine::PixelImage& atlas;
  std::vector<Rect> rects;  // row by row from the top left
  int columns, rows;
  const uint8_t* PictureAt(int x, int y) const {
    const Rect& first = rects[0];
    const int col = x / first.w, row = y / first.h;
    const Rect& r = rects[size_t(row * columns + col)];
    return atlas.At(r.x + x - col * first.w, r.y + y - row * first.h);
  }
};

// Cairo's antialiasing differs a little between the same shape painted at two places.
constexpr int kTolerance = 12;

::testing::AssertionResult SamePixel(const uint8_t* a, const uint8_t* b) {
  for (int c = 0; c < 4; ++c)
    if (std::abs(int(a[c]) - int(b[c])) > kTolerance)
      return ::testing::AssertionFailure()
             << "rgba " << int(a[0]) << "," << int(a[1]) << "," << int(a[2]) << "," << int(a[3]) << " instead of "
             << int(b[0]) << "," << int(b[1]) << "," << int(b[2]) << "," << int(b[3]);
  return ::testing::AssertionSuccess();
}

TEST(TiledPicturesTest, EachTileCarriesWhatLiesBeyondItsEdges) {
  const auto folder = testing_support::BuiltCatalog() / "Atlas";
  const auto bytes = engine::ReadWholeFile(folder / "PropsAtlas.rgba");
  ASSERT_TRUE(bytes.has_value());
  engine::PixelImage atlas;
  std::string error;
  ASSERT_TRUE(engine::DecodeImage(bytes->data(), bytes->size(), atlas, error)) << error;
  std::ifstream in(folder / "PropsAtlas.atlas");
  const auto json = nlohmann::json::parse(std::string(std::istreambuf_iterator<char>(in), {}));
  std::map<std::string, Rect> rects;
  for (const auto& s : json["sprites"])
    rects[s["name"].get<std::string>()] = {s["x"].get<int>(), s["y"].get<int>(), s["w"].get<int>(), s["h"].get<int>()};

  const TiledPicture pictures[] = {{"Field", 4, 4}, {"Deco_TrackLand", 4, 4}, {"Deco_Fence", 4, 4}};
  for (const TiledPicture& picture : pictures) {
    Tiles tiles{atlas, {}, picture.columns, picture.rows};
    for (int q = 0; q < picture.columns * picture.rows; ++q) {
      const std::string name = std::string(picture.name) + "_" + std::to_string(q);
      ASSERT_TRUE(rects.count(name)) << name;
      tiles.rects.push_back(rects[name]);
    }
    const int w = tiles.rects[0].w * picture.columns, h = tiles.rects[0].h * picture.rows;
    int mismatches = 0;
    for (int q = 0; q < picture.columns * picture.rows && mismatches < 5; ++q) {
      const Rect& r = tiles.rects[size_t(q)];
      const std::string name = std::string(picture.name) + "_" + std::to_string(q);
      const int left = (q % picture.columns) * r.w, top = (q / picture.columns) * r.h;
      // Every pixel of the ring: beyond an inner edge the neighbour's, beyond the
      // picture's own edge its edge pixel repeated.
      for (int y = -1; y <= r.h && mismatches < 5; ++y) {
        for (int x = -1; x <= r.w && mismatches < 5; ++x) {
          if (x >= 0 && x < r.w && y >= 0 && y < r.h) continue;
          const int px = std::clamp(left + x, 0, w - 1), py = std::clamp(top + y, 0, h - 1);
          const int ax = r.x + x, ay = r.y + y;
          if (ax < 0 || ay < 0 || ax >= atlas.width || ay >= atlas.height) {
            ++mismatches;
            ADD_FAILURE() << name << " has no room for its ring at (" << x << ", " << y << ")";
            continue;
          }
          const auto same = SamePixel(atlas.At(ax, ay), tiles.PictureAt(px, py));
          if (!same) {
            ++mismatches;
            ADD_FAILURE() << name << " at (" << x << ", " << y << ") beyond its rectangle: " << same.message();
          }
        }
      }
    }
  }
}

}  // namespace
