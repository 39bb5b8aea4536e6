// Reduced motion in the running game, effect by effect, each against the same moment of
// play with the option off: a merge's copies do not shake, a tapped runner shows no
// trail, a popup fades in at its size instead of scaling, and the particles thin out.
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "../support/RunningGame.h"
#include "engine/input/PointerEventData.h"
#include "engine/render/ParticleEmitter.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Label.h"
#include "game/birds/Bird.h"
#include "game/birds/MergeSteps.h"
#include "game/board/Place.h"
#include "game/board/PlaceGroup.h"
#include "game/save/SettingsSystem.h"
#include "game/track/BirdFly.h"
#include "game/ui/UIStation.h"
#include "game/ui/popups/PopupOption.h"

namespace {

using game::SettingsSystem;
using testing_support::RunningGame;

// A level-3 board past the tutorial: place 0's bird runs, place 1 holds the same kind.
std::string Save() {
  return R"({"FeatureTip":1519,"SceneDatas":{"1":{"Money":"1000","Level":3,)"
         R"("BirdHave":["Bird1_1","Bird1_2"],"MaxBird":"Bird1_2","PlaceState":{)"
         R"("0":{"BirdID":"Bird1_1","IsRun":true,"BirdFlySaveState":{"Pos":{"x":4.4,"y":-2},"State":1}},)"
         R"("1":{"BirdID":"Bird1_1"}}}}})";
}

class ReducedMotionTest : public ::testing::TestWithParam<bool> {
 protected:
  void TearDown() override {
    engine::ParticleEmitter::SetDensity(1);
    engine::Label::SetTextScale(1);
  }
  // A game with the option as the parameter says, set as the player sets it.
  std::unique_ptr<RunningGame> Play(const std::string& name) {
    auto game = std::make_unique<RunningGame>(name + (GetParam() ? "-calm" : "-lively"), Save());
    EXPECT_TRUE(game->Started());
    SettingsSystem::SetIsReducedMotion(GetParam());
    return game;
  }
  bool Calm() const { return GetParam(); }
};

TEST_P(ReducedMotionTest, AMergesCopiesShakeOnlyWithFullMotion) {
  auto game = Play("merge-shake");
  game::Bird* bird = game::GameSystem::Board()->Places[1]->Bird;
  ASSERT_NE(bird, nullptr);
  game->Engine().scheduler.StartDetached(
      game::MergeSteps::RunMerge(engine::Ref(*bird), "Bird1_2", game::eBirdState::Idle, 0.3f));
  // The copies move along x only, but while they shake they leave that line.
  float offLine = 0;
  for (int i = 0; i < 60; ++i) {
    game->Frames(1);
    offLine = std::max(offLine, std::abs(bird->leftCopy->Object().LocalPosition().y));
  }
  if (Calm()) {
    EXPECT_EQ(offLine, 0.0f);
  } else {
    EXPECT_GT(offLine, 0.02f);
  }
}

TEST_P(ReducedMotionTest, ATappedRunnerShowsItsTrailOnlyWithFullMotion) {
  auto game = Play("runner-trail");
  auto* runner = game->Engine().scenes.FindComponent<game::BirdFly>();
  ASSERT_NE(runner, nullptr);
  EXPECT_FALSE(runner->TrailShown());
  engine::PointerEventData tap;
  runner->OnPointerDown(tap);
  game->Frames(2);
  EXPECT_EQ(runner->TrailShown(), !Calm());
  // Switched on while a trail shows, the trail goes at once.
  SettingsSystem::SetIsReducedMotion(true);
  runner->MotionChanged();
  EXPECT_FALSE(runner->TrailShown());
}

TEST_P(ReducedMotionTest, APopupFadesInAtItsSizeInsteadOfScaling) {
  auto game = Play("popup-fade");
  ASSERT_TRUE(game->Press("ButtonOption"));
  game->Frames(8);  // open, and a little way into its entrance
  auto* popup = game::UIStation::Canvas<game::PopupOption>().Value();
  ASSERT_TRUE(game::UIStation::IsOpen(game::eUI::Option));
  const float scale = popup->group->LocalScale().x;
  const auto* fade = popup->group->GetComponent<engine::CanvasGroup>();
  if (Calm()) {
    EXPECT_EQ(scale, 1.0f);
    ASSERT_NE(fade, nullptr);
    EXPECT_GT(fade->alpha, 0.0f);
    EXPECT_LT(fade->alpha, 1.0f);
  } else {
    EXPECT_LT(scale, 1.0f);
    EXPECT_TRUE(!fade || fade->alpha == 1.0f);
  }
  game->Frames(40);
  EXPECT_EQ(popup->group->LocalScale().x, 1.0f);
  if (fade) {
    EXPECT_EQ(fade->alpha, 1.0f);
  }
}

TEST_P(ReducedMotionTest, TheParticlesThinOut) {
  auto game = Play("particles");
  EXPECT_EQ(engine::ParticleEmitter::Density(), Calm() ? SettingsSystem::kReducedParticles : 1.0f);
}

INSTANTIATE_TEST_SUITE_P(Motion, ReducedMotionTest, ::testing::Bool(),
                         [](const auto& info) { return info.param ? "Reduced" : "Full"; });

}  // namespace
