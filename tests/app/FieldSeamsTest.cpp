// The field is drawn in tiles; at every window size they meet without a seam. The game is
// drawn at several sizes and the pixels along each seam between two tiles are compared
// with the pixels beside them.
#include <gtest/gtest.h>

#include <cmath>

#include "../support/EngineFixture.h"
#include "app/CommandLine.h"
#include "app/harness/Harness.h"
#include "app/harness/Scenario.h"
#include "engine/render/PixelImage.h"
#include "engine/storage/Files.h"
#include "game/scene/GameSystem.h"
#include "game/ui/DpiSystem.h"
#include "game/ui/hud/CanvasMain.h"

namespace {

// The field: 4 × 4 tiles of 2.7 × 4.8 units round the world's origin, where the camera
// looks; the camera shows twice its screen shape's camera size of height.
constexpr float kTileWidth = 2.7f, kTileHeight = 4.8f;

int Luma(const engine::PixelImage& image, int x, int y) {
  const uint8_t* p = image.At(x, y);
  return (p[0] * 3 + p[1] * 6 + p[2]) / 10;
}

// How many pixels along a seam stand out: darker or lighter than both pixels two steps
// across the seam, while those two agree. Whatever crosses the seam (the track, a place)
// makes a few; a seam makes a whole line, even one as faint as the grass round the field
// showing through (6 steps of brightness darker).
int PixelsThatStandOut(const engine::PixelImage& image, bool vertical, float at) {
  int count = 0;
  const int length = vertical ? image.height : image.width;
  const int first = int(std::floor(at - 0.5f)), last = int(std::ceil(at - 0.5f));
  for (int along = 0; along < length; ++along) {
    bool standsOut = false;
    for (int across = first; across <= last; ++across) {
      const auto luma = [&](int d) {
        const int a = std::clamp(across + d, 0, (vertical ? image.width : image.height) - 1);
        return vertical ? Luma(image, a, along) : Luma(image, along, a);
      };
      const int before = luma(-2), here = luma(0), after = luma(2);
      if (std::abs(before - after) <= 3 && std::abs(here - (before + after) / 2) > 4) standsOut = true;
    }
    count += standsOut;
  }
  return count;
}

class FieldSeamsTest : public ::testing::TestWithParam<engine::Vec2i> {};

TEST_P(FieldSeamsTest, TheFieldsTilesMeetWithoutASeam) {
  const engine::Vec2i screen = GetParam();
  app::Options o;
  o.headless = true;
  o.render = true;
  o.screen = screen;
  o.screenGiven = true;
  o.seed = 7;
  o.lang = "en_US";
  o.dataDir = testing_support::FreshFolder("seams-" + std::to_string(screen.y)).string();
  const std::string shot = o.dataDir + "/field.png";
  app::Harness harness(o);
  ASSERT_EQ(harness.RunText("until started == true 5\nwait 0.3\n"), 0);
  // The HUD's figures and buttons lie across the field's middle; only the field is looked at.
  game::GameSystem::Instance()->canvasMain->Object().SetActive(false);
  const app::ScenarioParse shoot = app::ParseScenario("frames 1\nscreenshot " + shot + "\n");
  ASSERT_TRUE(shoot.error.empty()) << shoot.error;
  for (const app::ScenarioCommand& c : shoot.commands) ASSERT_EQ(harness.Execute(c), app::Harness::Outcome::Ok);
  const auto bytes = engine::ReadWholeFile(shot);
  ASSERT_TRUE(bytes.has_value());
  engine::PixelImage image;
  std::string error;
  ASSERT_TRUE(engine::DecodeImage(bytes->data(), bytes->size(), image, error)) << error;
  ASSERT_EQ(image.width, screen.x);

  const float ppu = float(screen.y) / (2 * game::DpiSystem::ValueOf(game::DpiSystem::Classify(screen)).CameraSize);
  for (int k = -1; k <= 1; ++k) {
    const float x = float(screen.x) * 0.5f + float(k) * kTileWidth * ppu;
    const float y = float(screen.y) * 0.5f + float(k) * kTileHeight * ppu;
    EXPECT_LT(PixelsThatStandOut(image, true, x), screen.y / 50) << "the seam at x = " << x;
    EXPECT_LT(PixelsThatStandOut(image, false, y), screen.x / 50) << "the seam at y = " << y;
  }
}

// Smaller and larger than the 1080 × 1920 the field is drawn for, at whole and broken
// scales, and the other screen shapes, whose taller views move the field down the screen.
INSTANTIATE_TEST_SUITE_P(WindowSizes, FieldSeamsTest,
                         ::testing::Values(engine::Vec2i{433, 770}, engine::Vec2i{541, 961}, engine::Vec2i{800, 1422},
                                           engine::Vec2i{1234, 2194}, engine::Vec2i{1536, 2048},
                                           engine::Vec2i{1080, 2340}, engine::Vec2i{1080, 2520}));

}  // namespace
