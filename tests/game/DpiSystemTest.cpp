// The screen's shape: which of the six shapes a screen is, what the launch writes down,
// and who hears of the shape (at once when they come, again when the window changes).
#include <gtest/gtest.h>

#include "../support/EngineFixture.h"
#include "engine/core/Log.h"
#include "game/core/Singleton.h"
#include "game/save/SettingsSystem.h"
#include "game/ui/DpiSystem.h"

namespace {

using game::DpiSystem;
using game::eDPI;

struct ShapeCase {
  engine::Vec2i screen;
  int ratio;
  eDPI shape;
};

class ScreenShapeTest : public ::testing::TestWithParam<ShapeCase> {};

TEST_P(ScreenShapeTest, TheRatioInHundredthsPicksTheShape) {
  const ShapeCase& c = GetParam();
  EXPECT_EQ(DpiSystem::Ratio(c.screen), c.ratio);
  EXPECT_EQ(DpiSystem::Classify(c.screen), c.shape)
      << c.screen.x << " x " << c.screen.y << " is " << game::DpiName(DpiSystem::Classify(c.screen));
}

INSTANTIATE_TEST_SUITE_P(Screens, ScreenShapeTest,
                         ::testing::Values(
                             // Phones and tablets.
                             ShapeCase{{1536, 2048}, 133, eDPI::DPI_4_3}, ShapeCase{{1080, 1920}, 178, eDPI::DPI_16_9},
                             ShapeCase{{1080, 2400}, 222, eDPI::DPI_195_90},
                             ShapeCase{{1080, 2520}, 233, eDPI::DPI_21_9},
                             // Each boundary belongs to the shape below it (but 233, which opens 21:9), the next
                             // hundredth to the one above.
                             ShapeCase{{100, 133}, 133, eDPI::DPI_4_3}, ShapeCase{{100, 134}, 134, eDPI::DPI_16_10},
                             ShapeCase{{100, 160}, 160, eDPI::DPI_16_10}, ShapeCase{{100, 161}, 161, eDPI::DPI_16_9},
                             ShapeCase{{100, 178}, 178, eDPI::DPI_16_9}, ShapeCase{{100, 179}, 179, eDPI::DPI_18_9},
                             ShapeCase{{100, 200}, 200, eDPI::DPI_18_9}, ShapeCase{{100, 201}, 201, eDPI::DPI_195_90},
                             ShapeCase{{100, 232}, 232, eDPI::DPI_195_90}, ShapeCase{{100, 233}, 233, eDPI::DPI_21_9},
                             // The ratio is rounded before it is compared: 1.7833 is still 16:9, 1.7852 is not.
                             ShapeCase{{1080, 1926}, 178, eDPI::DPI_16_9}, ShapeCase{{1080, 1928}, 179, eDPI::DPI_18_9},
                             // Exact halves round to the even hundredth.
                             ShapeCase{{8, 9}, 112, eDPI::DPI_4_3}, ShapeCase{{8, 13}, 162, eDPI::DPI_16_9},
                             // Wider than tall (a desktop window): the squarest shape.
                             ShapeCase{{1920, 1080}, 56, eDPI::DPI_4_3}));

struct DpiWatch : game::IDpiObserver {
  std::vector<float> cameraSizes;
  void UpdateDPI(const game::DpiValue& v) override { cameraSizes.push_back(v.CameraSize); }
};

class DpiSystemTest : public testing_support::EngineFixture {
 protected:
  void SetUp() override {
    EngineFixture::SetUp();
    game::SingletonRegistry::ResetAll();
  }
  void TearDown() override {
    game::SingletonRegistry::ResetAll();
    engine_.reset();
    game::SettingsSystem::IsLoading = false;
  }
  DpiSystem& Dpi() { return DpiSystem::Instance(); }
  // The engine's screen at launch (no frame runs: the resize is not heard as one).
  void Launch(engine::Vec2i screen) {
    E().SetScreenSize(screen);
    DpiSystem::SetDPI();
  }
};

TEST_F(DpiSystemTest, TheLaunchWritesTheScreenDownBetweenTwoRules) {
  engine::LogCapture log;
  Launch({1080, 1920});
  std::vector<std::string> lines;
  for (const auto& l : log.Lines()) lines.push_back(l.text);
  const std::string rule(44, '=');
  EXPECT_EQ(lines,
            (std::vector<std::string>{rule, "safeArea: 1920 : 1080", "normal: 1920 : 1080", "178 : DPI_16_9", rule}));
  EXPECT_EQ(Dpi().NowDPI(), eDPI::DPI_16_9);
}

TEST_F(DpiSystemTest, AScreenOfNoWidthOrHeightIsLaidOutAs16To9WithOneError) {
  for (const engine::Vec2i screen : {engine::Vec2i{0, 1920}, engine::Vec2i{1080, 0}}) {
    engine::LogCapture log;
    Launch({1536, 2048});
    ASSERT_EQ(Dpi().NowDPI(), eDPI::DPI_4_3);
    Launch(screen);
    EXPECT_EQ(Dpi().NowDPI(), eDPI::DPI_16_9);
    EXPECT_EQ(log.Errors().size(), 1u) << screen.x << " x " << screen.y;
    EXPECT_EQ(Dpi().GetDpiValue().CameraSize, 9.6f);
  }
}

TEST_F(DpiSystemTest, AnObserverThatComesLateIsHandedTheCurrentRecordAtOnce) {
  Launch({1080, 2520});
  DpiWatch early, late;
  Dpi().Register(&early);
  Dpi().Init();
  Dpi().Register(&late);
  EXPECT_EQ(early.cameraSizes, (std::vector<float>{13.43f, 13.43f}));
  EXPECT_EQ(late.cameraSizes, (std::vector<float>{13.43f}));
  // A second registration is none.
  Dpi().Register(&late);
  Dpi().UnRegister(&early);
  Dpi().Init();
  EXPECT_EQ(late.cameraSizes, (std::vector<float>{13.43f, 13.43f}));
  EXPECT_EQ(early.cameraSizes.size(), 2u);
}

TEST_F(DpiSystemTest, AResizeToAnotherShapeIsHeardOnTheNextFrameAndLaidOutAgain) {
  Launch({1080, 1920});
  DpiWatch watch;
  Dpi().Register(&watch);
  E().SetScreenSize({1080, 2160});
  EXPECT_EQ(watch.cameraSizes.size(), 1u) << "heard in the frame, not from the window's event";
  Tick();
  EXPECT_EQ(Dpi().NowDPI(), eDPI::DPI_18_9);
  EXPECT_EQ(watch.cameraSizes, (std::vector<float>{9.6f, 11.5f}));
  // Dragging the window's edge within one shape lays nothing out again; several sizes
  // before a frame are heard as the last.
  E().SetScreenSize({1100, 2150});
  Tick();
  E().SetScreenSize({1080, 1700});
  E().SetScreenSize({1080, 2520});
  Tick();
  EXPECT_EQ(Dpi().NowDPI(), eDPI::DPI_21_9);
  EXPECT_EQ(watch.cameraSizes, (std::vector<float>{9.6f, 11.5f, 13.43f}));
}

TEST_F(DpiSystemTest, TheDelayedStartWaitsForTheLoadingFlag) {
  Launch({1080, 2340});
  DpiWatch watch;
  Dpi().Register(&watch);
  E().scheduler.StartDetached(DpiSystem::DelayInit());
  Tick(3);
  EXPECT_EQ(watch.cameraSizes.size(), 1u);
  game::SettingsSystem::IsLoading = true;
  Tick(2);
  EXPECT_EQ(watch.cameraSizes, (std::vector<float>{11.7f, 11.7f}));
}

}  // namespace
