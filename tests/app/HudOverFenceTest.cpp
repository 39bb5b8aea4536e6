// The fence runs round the field's edge, and on every screen shape the HUD's money and
// income stand over the field's top edge: white figures over the white rails and posts
// could not be read. The field is drawn with those two figures hidden, and under each of
// them lies no fence.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <fstream>
#include <string>

#include "../support/EngineFixture.h"
#include "app/CommandLine.h"
#include "app/GameInstance.h"
#include "app/harness/Harness.h"
#include "app/harness/Scenario.h"
#include "engine/render/PixelImage.h"
#include "engine/storage/Files.h"
#include "engine/ui/Label.h"
#include "engine/ui/RectTransform.h"
#include "game/scene/GameSystem.h"
#include "game/ui/hud/CanvasMain.h"
#include "game/ui/hud/CanvasTop.h"

namespace {

// The fence alone, two birds running (an income to show) and money to show.
constexpr const char* kSave =
    R"({"FeatureTip":495,"FeatureDeco":64,"SceneDatas":{"1":{"Money":"123456789","Level":3,)"
    R"("BirdHave":["Bird1_1","Bird1_2","Bird1_3"],"MaxBird":"Bird1_3","PlaceState":{)"
    R"("0":{"BirdID":"Bird1_3","IsRun":true,"BirdFlySaveState":{"Pos":{"x":4.4,"y":-2.5},"State":1}},)"
    R"("1":{"BirdID":"Bird1_3","IsRun":true,"BirdFlySaveState":{"Pos":{"x":-4.4,"y":0},"State":3}}}}}})";

// Where the label's text is drawn: its rectangle's middle, as wide and high as the text.
engine::RectF TextOnScreen(engine::Label& label, app::Harness& harness) {
  const auto* rt = label.Object().GetComponent<engine::RectTransform>();
  const engine::RectF r = rt->Rect();
  const engine::Vec2 text = label.Layout(harness.Game()->Engine().render.Backend(), r.w).Size();
  const engine::Affine2D m = rt->ScreenMatrix();
  const engine::Vec2 centre = m.Apply({r.x + r.w / 2, r.y + r.h / 2});
  const engine::Vec2 corner = m.Apply({r.x + r.w / 2 + text.x / 2, r.y + r.h / 2 + text.y / 2});
  const engine::Vec2 half{std::abs(corner.x - centre.x), std::abs(corner.y - centre.y)};
  return {centre.x - half.x, centre.y - half.y, 2 * half.x, 2 * half.y};
}

// The fence is white (its posts a warm white); the grass, its flowers and the track are not
// nearly so.
int FencePixels(const engine::PixelImage& image, const engine::RectF& r) {
  int count = 0;
  for (int y = std::max(0, int(r.y)); y < std::min(image.height, int(r.y + r.h)); ++y)
    for (int x = std::max(0, int(r.x)); x < std::min(image.width, int(r.x + r.w)); ++x) {
      const uint8_t* p = image.At(x, y);
      count += p[0] >= 235 && p[1] >= 235 && p[2] >= 225;
    }
  return count;
}

class HudOverFenceTest : public ::testing::TestWithParam<engine::Vec2i> {};

TEST_P(HudOverFenceTest, NoFenceLiesUnderTheMoneyOrTheIncome) {
  const engine::Vec2i screen = GetParam();
  app::Options o;
  o.headless = true;
  o.render = true;
  o.screen = screen;
  o.screenGiven = true;
  o.seed = 7;
  o.lang = "en_US";
  o.dataDir =
      testing_support::FreshFolder("hud-fence-" + std::to_string(screen.x) + "x" + std::to_string(screen.y)).string();
  o.save = o.dataDir + "/seed.json";
  std::ofstream(o.save) << kSave;
  app::Harness harness(o);
  ASSERT_EQ(harness.RunText("until started == true 5\nwait 1\nexpect decorations contains \"Fence\"\n"), 0);

  game::CanvasTop& top = *game::GameSystem::Instance()->canvasMain->canvasTop;
  ASSERT_NE(top.TextMoney, nullptr);
  ASSERT_NE(top.TextMoneyPer, nullptr);
  const engine::RectF money = TextOnScreen(*top.TextMoney, harness);
  const engine::RectF income = TextOnScreen(*top.TextMoneyPer, harness);
  ASSERT_GT(money.w * money.h, 0);
  ASSERT_GT(income.w * income.h, 0);
  top.TextMoney->Object().SetActive(false);
  top.TextMoneyPer->Object().SetActive(false);

  // On in the same run: RunText would start the game again.
  const std::string shot = o.dataDir + "/field.png";
  const app::ScenarioParse more = app::ParseScenario("frames 1\nscreenshot " + shot + "\n");
  ASSERT_TRUE(more.error.empty()) << more.error;
  for (const app::ScenarioCommand& c : more.commands) ASSERT_EQ(harness.Execute(c), app::Harness::Outcome::Ok);
  const auto bytes = engine::ReadWholeFile(shot);
  ASSERT_TRUE(bytes.has_value());
  engine::PixelImage image;
  std::string error;
  ASSERT_TRUE(engine::DecodeImage(bytes->data(), bytes->size(), image, error)) << error;
  // A rail across a figure whitens a tenth of its box and more; a stray flower a few pixels.
  EXPECT_LT(FencePixels(image, money), int(money.w * money.h / 100)) << "under the money";
  EXPECT_LT(FencePixels(image, income), int(income.w * income.h / 100)) << "under the income";
}

// The six screen shapes, from 4:3 to 21:9.
INSTANTIATE_TEST_SUITE_P(Shapes, HudOverFenceTest,
                         ::testing::Values(engine::Vec2i{1536, 2048}, engine::Vec2i{1200, 1920},
                                           engine::Vec2i{1080, 1920}, engine::Vec2i{1080, 2160},
                                           engine::Vec2i{1080, 2340}, engine::Vec2i{1080, 2520}),
                         [](const ::testing::TestParamInfo<engine::Vec2i>& info) {
                           return std::to_string(info.param.x) + "x" + std::to_string(info.param.y);
                         });

}  // namespace
