// The experience bar of the top left shows the saved experience from the start, and after
// a level-up the experience of the new level against that level's length.
#include <gtest/gtest.h>

#include <string>

#include "../support/RunningGame.h"
#include "engine/ui/Slider.h"
#include "game/economy/ValueSystem.h"
#include "game/ui/hud/CanvasMain.h"
#include "game/ui/hud/CanvasTopLeft.h"

namespace {

using testing_support::RunningGame;

// Level 3 (22 to the next level) with `exp` of it.
std::string Save(int exp) {
  return R"({"FeatureTip":495,"SceneDatas":{"1":{"Money":"1000","Level":3,"Exp":)" + std::to_string(exp) +
         R"(,"BirdHave":["Bird1_1"],"MaxBird":"Bird1_1","PlaceState":{"0":{"BirdID":"Bird1_1"}}}}})";
}

const engine::Slider& Bar() { return *game::GameSystem::Instance()->canvasMain->canvasTopLeft->SliderExp; }

TEST(HudExperienceBarTest, ShowsTheSavedExperienceAndEachLevelsOwn) {
  const struct {
    int saved;
    int gain;  // after the start
    int level;
    float value, length;
  } cases[] = {{21, 0, 3, 21, 22}, {1, 0, 3, 1, 22}, {21, 1, 4, 0, 34}, {21, 5, 4, 4, 34}};
  for (const auto& c : cases) {
    SCOPED_TRACE(std::to_string(c.saved) + " + " + std::to_string(c.gain));
    RunningGame game("exp-bar-" + std::to_string(c.saved) + "-" + std::to_string(c.gain), Save(c.saved));
    game.Seconds(1);
    if (c.gain) {
      (void)game::ValueSystem::Instance().AddExp(c.gain);
      game.Seconds(1);
    }
    EXPECT_EQ(game::ValueSystem::Instance().Level(), c.level);
    EXPECT_FLOAT_EQ(Bar().maxValue, c.length);
    EXPECT_FLOAT_EQ(Bar().Value(), c.value);
  }
}

}  // namespace
