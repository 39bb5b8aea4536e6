// Animation clips asked for before the preload has read their files: the HUD is built
// while the preload runs, and on a slow first start the level badge and the speed-up
// button used to stay without their clips for the whole run.
#include <gtest/gtest.h>

#include <fstream>

#include "../support/GameDataFixture.h"
#include "engine/anim/Animator.h"
#include "engine/core/Log.h"
#include "engine/ui/Button.h"
#include "game/resources/ClipLibrary.h"
#include "game/resources/ResourceStation.h"
#include "game/ui/hud/CanvasBottomLeft.h"
#include "game/ui/hud/CanvasMain.h"
#include "game/ui/hud/CanvasTopLeft.h"

namespace {

using namespace game;

// The preload's part: the bundle's texts read and cached.
void PreloadTexts(eBundle bundle, engine::Engine& e) {
  engine::Async<void> preload = ResourceStation::Instance().PreloadAssets<std::string>(bundle);
  for (int i = 0; i < 5 && preload.IsPending(); ++i) e.Tick(1.0 / 60);
  ASSERT_TRUE(preload.IsDone());
}

class ClipLibraryTest : public testing_support::EngineFixture {
 protected:
  void SetUp() override {
    root = testing_support::FreshFolder("clips");
    std::filesystem::create_directories(root / "Template" / "UI");
    std::ofstream(root / "Template" / "UI" / "Pulse.json")
        << R"({"default": "Beat", "states": {"Beat": {"length": 1, "tracks": []}}})";
    SingletonRegistry::ResetAll();
    engine_ = MakeEngine(root);
  }
  void TearDown() override {
    engine_.reset();
    SingletonRegistry::ResetAll();
  }
  std::filesystem::path root;
};

TEST_F(ClipLibraryTest, AClipFileReadAfterTheFirstRequestIsFoundByTheNext) {
  engine::LogCapture log;
  EXPECT_EQ(ClipLibrary::Instance().Clips(eBundle::UI, "Pulse"), nullptr);  // not read yet
  EXPECT_TRUE(log.Contains("missing clips 'Pulse' in UI"));
  PreloadTexts(eBundle::UI, E());
  const auto clips = ClipLibrary::Instance().Clips(eBundle::UI, "Pulse");
  ASSERT_NE(clips, nullptr);
  EXPECT_EQ(clips->DefaultState(), "Beat");
  EXPECT_EQ(ClipLibrary::Instance().Clips(eBundle::UI, "Pulse"), clips);  // parsed once, shared
}

class HudClipsTest : public testing_support::GameDataFixture {};

TEST_F(HudClipsTest, TheHudBuiltBeforeItsClipsArriveTakesThemWhenDressed) {
  engine::LogCapture log;  // the atlases are not read here: the stand-ins stay, logged
  engine::SceneObject* parent = E().scenes.ActiveScene()->CreateRoot("Hud");
  CanvasMain* hud = BuildHud(*parent);
  Tick();  // the HUD's objects start without their clips
  PreloadTexts(eBundle::UI, E());
  hud->DressUp();
  const engine::Animator* badge = hud->canvasTopLeft->LevelAnimation;
  const auto* speedUp = hud->canvasBottomLeft->ButtonSpeedUp->Object().GetComponent<engine::Animator>();
  struct Case {
    const char* name;
    const engine::Animator* animator;
    const char* firstState;
  };
  for (const Case& c : {Case{"level badge", badge, "Idle"}, Case{"speed-up button", speedUp, "Tips"}}) {
    ASSERT_NE(c.animator, nullptr) << c.name;
    EXPECT_NE(c.animator->controller, nullptr) << c.name;
    EXPECT_EQ(c.animator->CurrentState(), c.firstState) << c.name;
  }
}

}  // namespace
