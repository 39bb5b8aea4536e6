// The whole game lays itself out by the screen's shape: the camera, both canvases, every
// bar of the HUD and the sell area take the shape's record, whether the screen had that
// shape at launch or the window was resized to it while the game ran.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>

#include "../support/EngineFixture.h"
#include "../support/RunningGame.h"
#include "app/CommandLine.h"
#include "app/harness/Harness.h"
#include "engine/render/Camera.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Slider.h"
#include "game/board/SellGroup.h"
#include "game/core/BigFloat.h"
#include "game/economy/Profit5XSystem.h"
#include "game/economy/ValueSystem.h"
#include "game/scene/GameSystem.h"
#include "game/scene/SceneLoaderAsync.h"
#include "game/ui/DpiSystem.h"
#include "game/ui/hud/CanvasBottom.h"
#include "game/ui/hud/CanvasBottomLeft.h"
#include "game/ui/hud/CanvasBottomRight.h"
#include "game/ui/hud/CanvasMain.h"
#include "game/ui/hud/CanvasTop.h"
#include "game/ui/hud/CanvasTopLeft.h"
#include "game/ui/hud/CanvasTopRight.h"

namespace {

using game::eDPI;

// One run: the game is launched at one size, then perhaps resized, and must end in the given
// shape. An empty resize tests the launch alone.
struct ShapeRun {
  const char* name;
  engine::Vec2i launch;
  const char* resize;  // scenario lines after the start
  eDPI shape;
};

// GoogleTest finds this by argument lookup, so it must stay in the namespace of ShapeRun; without
// it a failing run would be printed as raw bytes.
void PrintTo(const ShapeRun& r, std::ostream* os) { *os << r.name; }

// The height within the parent's layout, in canvas units and not screen pixels, which is what the
// shape's record holds. The element's object must have a RectTransform, as the pointer is not
// checked.
float Y(const engine::Component* element) {
  return element->Object().GetComponent<engine::RectTransform>()->anchoredPosition.y;
}

class ScreenShapesTest : public ::testing::TestWithParam<ShapeRun> {};

TEST_P(ScreenShapesTest, EveryPartOfTheScreenTakesTheShapesLayout) {
  const ShapeRun& run = GetParam();
  app::Options o;
  o.headless = true;
  o.screen = run.launch;
  o.seed = 7;
  o.lang = "en_US";
  // The run's name is part of the folder, so that runs do not share a store.
  o.dataDir = testing_support::FreshFolder(std::string("shapes-") + run.name).string();
  app::Harness harness(o);
  // With an empty resize this leaves a blank line, which the parser skips. The harness keeps its
  // game after the script ends, so the live objects can be read below.
  ASSERT_EQ(harness.RunText(std::string("until started == true 5\n") + run.resize + "\nwait 0.2\n"), 0);

  // The expected values come from the game's own table: the test proves that the record reaches
  // each element, not that its numbers look right.
  const game::DpiValue& want = game::DpiSystem::ValueOf(run.shape);
  const nlohmann::json dump = harness.Dump();
  EXPECT_EQ(dump["dpi"]["class"], game::DpiName(run.shape));
  EXPECT_FLOAT_EQ(dump["dpi"]["cameraSize"].get<float>(), want.CameraSize);
  EXPECT_EQ(dump["errors"].size(), 0u) << dump["errors"].dump();

  const game::GameSystem& system = *game::GameSystem::Instance();
  EXPECT_FLOAT_EQ(system.CameraMain->orthographicSize, want.CameraSize);
  const game::CanvasMain& hud = *system.canvasMain;
  EXPECT_EQ(hud.Object().GetComponent<engine::Canvas>()->referenceResolution, want.Resolutions);
  const auto* loader = harness.Game()->Engine().scenes.FindComponent<game::SceneLoaderAsync>();
  ASSERT_NE(loader, nullptr);
  EXPECT_EQ(loader->ScreenScaler->referenceResolution, want.Resolutions) << "the loading canvas";

  EXPECT_FLOAT_EQ(Y(hud.canvasTop->TextMoney), want.MoneyY);
  EXPECT_FLOAT_EQ(Y(hud.canvasTop->TextMoneyPer), want.MoneyPerY);
  // ImageLevel gives its components directly and not through Object(), so Y() does not fit it.
  EXPECT_FLOAT_EQ(hud.canvasTopLeft->ImageLevel->GetComponent<engine::RectTransform>()->anchoredPosition.y,
                  want.ImageLevelY);
  EXPECT_FLOAT_EQ(Y(hud.canvasTopLeft->SliderExp), want.SliderExpY);
  EXPECT_FLOAT_EQ(Y(hud.canvasTopRight->ButtonOption), want.ButtonOptionY);
  EXPECT_FLOAT_EQ(Y(hud.canvasBottom->ButtonBuyLvMin), want.BottomButtonY);
  EXPECT_FLOAT_EQ(Y(hud.canvasBottom->ButtonShop), want.BottomButtonY);
  EXPECT_FLOAT_EQ(Y(hud.canvasBottomLeft->ButtonSpeedUp), want.ButtonSpeedUpY);
  EXPECT_FLOAT_EQ(Y(hud.canvasBottomRight->ButtonAlbum), want.ButtonAlbumY);
  EXPECT_FLOAT_EQ(system.sellGroup->Object().Position().y, want.SellGroupY);
  EXPECT_FLOAT_EQ(system.sellGroup->Object().Position().x, -4.45f) << "the sell area keeps its x";

  // The tall shapes show the income without its own coin, a little larger.
  const engine::Label& income = *hud.canvasTop->TextMoneyPer;
  const bool tall = run.shape == eDPI::DPI_18_9 || run.shape == eDPI::DPI_195_90 || run.shape == eDPI::DPI_21_9;
  // Searching backwards from position 0 can only match at the start, so this asks whether the text
  // begins with the coin.
  EXPECT_EQ(income.text.rfind("<sprite=0>", 0) == 0, !tall) << income.text;
  EXPECT_EQ(income.style.size, tall ? 53 : 50);
}

// Only the last size counts: 1080x2160 to 1200x1920 to 1080x1920 must end as 16:9, with nothing
// left from the shapes before. The last run changes the size but not the shape, 2340/1080 and
// 2400/1100 both being close to 19.5:9. GoogleTest needs the names to be unique and made of
// letters, digits and underscores.
INSTANTIATE_TEST_SUITE_P(
    Runs, ScreenShapesTest,
    ::testing::Values(ShapeRun{"LaunchedTall", {1080, 2520}, "", eDPI::DPI_21_9},
                      ShapeRun{"LaunchedSquare", {1536, 2048}, "", eDPI::DPI_4_3},
                      ShapeRun{"ResizedTaller", {1080, 1920}, "screen 1080x2520", eDPI::DPI_21_9},
                      ShapeRun{
                          "ResizedBackAndForth", {1080, 2160}, "screen 1200x1920\nscreen 1080x1920", eDPI::DPI_16_9},
                      ShapeRun{"ResizedWithinItsShape", {1080, 2340}, "screen 1100x2400", eDPI::DPI_195_90}),
    [](const ::testing::TestParamInfo<ShapeRun>& info) { return std::string(info.param.name); });

// The screen rectangle of an element (x, y of its top-left corner, y down).
engine::RectF ScreenRect(const engine::RectTransform& rt) {
  // Maps two opposite corners to the screen. The matrix may flip an axis, so the smaller
  // coordinate becomes the corner and the size is made positive: corners at y 300 and 200 give a
  // top of 200 and a height of 100. Two corners are enough only while the element is not rotated.
  const engine::RectF r = rt.Rect();
  const engine::Affine2D m = rt.ScreenMatrix();
  const engine::Vec2 a = m.Apply({r.x, r.y}), b = m.Apply({r.x + r.w, r.y + r.h});
  return {std::min(a.x, b.x), std::min(a.y, b.y), std::abs(b.x - a.x), std::abs(b.y - a.y)};
}

class FiveFoldBadgeTest : public ::testing::TestWithParam<engine::Vec2i> {};

// The × 5 badge stands beside the money, in full view: not under the option button, not
// over a long amount, inside the screen.
TEST_P(FiveFoldBadgeTest, StandsBesideTheMoneyInFullView) {
  const engine::Vec2i screen = GetParam();
  // One game through every step (a harness run would start a new game for each text).
  testing_support::RunningGame game("badge-" + std::to_string(screen.x) + "x" + std::to_string(screen.y), "", screen);
  ASSERT_TRUE(game.Started());
  // Fifteen digits make a wide amount; the label cuts the decimals and does not round them, or it
  // would read 888.9T.
  game::ValueSystem::Instance().AddMoney(game::BigFloat("888888888888888"));  // "888.8T"
  game::GameSystem::Profit5X()->AdsCDCallBack();
  // Two seconds' worth of frames at 60 a second, so that the badge is shown and settled before it
  // is measured.
  game.Frames(120);

  const game::CanvasMain& hud = *game::GameSystem::Instance()->canvasMain;
  // A hidden badge would make the rectangles below meaningless, so the test stops here.
  ASSERT_TRUE(hud.canvasTop->Profit5X->ActiveInHierarchy());
  const engine::RectF badge = ScreenRect(*hud.canvasTop->Profit5X->GetComponent<engine::RectTransform>());
  const engine::RectF option =
      ScreenRect(*hud.canvasTopRight->ButtonOption->Object().GetComponent<engine::RectTransform>());
  EXPECT_LE(badge.x + badge.w, option.x) << "the badge runs under the option button";
  EXPECT_GE(badge.x, 0);
  EXPECT_GE(badge.y, 0);

  engine::Label& money = *hud.canvasTop->TextMoney;
  // The overlap check means something only with the long amount on show, so the text is pinned
  // first.
  ASSERT_EQ(money.text, "<sprite=0>888.8T");
  const auto& rect = *money.Object().GetComponent<engine::RectTransform>();
  const engine::RectF box = ScreenRect(rect);
  const float textWidth = money.Layout(game.Engine().render.Backend(), rect.Size().x).Size().x;
  // The label's rectangle is wider than its text, so the text's own right edge is worked out,
  // taking it as centred. The layout width is in canvas units, and box.w / rect.Size().x turns it
  // into screen pixels: a box at x 100, 400 pixels wide for 800 units, with a text of 300 units,
  // gives 100 + 200 + 150 * 0.5 = 375.
  const float textRight = box.x + box.w / 2 + textWidth / 2 * box.w / rect.Size().x;
  EXPECT_GE(badge.x, textRight) << "the badge lies over the amount";
}

INSTANTIATE_TEST_SUITE_P(Shapes, FiveFoldBadgeTest,
                         ::testing::Values(engine::Vec2i{1536, 2048}, engine::Vec2i{1200, 1920},
                                           engine::Vec2i{1080, 1920}, engine::Vec2i{1080, 2160},
                                           engine::Vec2i{1080, 2340}, engine::Vec2i{1080, 2520}),
                         [](const ::testing::TestParamInfo<engine::Vec2i>& info) {
                           // The size alone names the run, as in 1080x1920, so each size may be
                           // listed only once.
                           return std::to_string(info.param.x) + "x" + std::to_string(info.param.y);
                         });

}  // namespace
