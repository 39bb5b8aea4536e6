// The house video as the player sees it in the window: the countdown on its card, then,
// once the reward is in, the earned text and a close button at full strength; a press on
// it then pays.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "../support/RunningGame.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/RectTransform.h"
#include "game/ads/AdsSystem.h"
#include "game/ads/HouseVideoCard.h"

namespace {

using testing_support::RunningGame;

// A level-3 board past the tutorial.
const char* kSave = R"({"FeatureTip":495,"SceneDatas":{"1":{"Money":"1000","Level":3,"BirdHave":["Bird1_1"],)"
                    R"("MaxBird":"Bird1_1","PlaceState":{"0":{"BirdID":"Bird1_1"}}}}})";

TEST(HouseVideoCardTest, TheCardSaysWhenTheRewardIsInAndTheCloseThenPays) {
  RunningGame game("house-card", kSave);
  game.Engine().House()->settings.choice = engine::HouseAdsSettings::Choice::Player;
  int granted = 0;
  game::AdsSystem::Instance().WatchForReward([&granted] { ++granted; });
  game.Frames(2);
  const auto* card = game.Engine().scenes.FindComponent<game::HouseVideoCard>();
  ASSERT_NE(card, nullptr);
  ASSERT_TRUE(card->IsOpen());
  std::vector<std::string> texts;
  for (int i = 0; i < 7 * 60; ++i) {
    if (texts.empty() || texts.back() != card->TextReward->text) texts.push_back(card->TextReward->text);
    game.Frames(1);
  }
  ASSERT_TRUE(card->IsOpen()) << "the player has not closed it";
  const std::vector<std::string> want = {"Reward in 5 s", "Reward in 4 s", "Reward in 3 s", "Reward in 2 s",
                                         "Reward in 1 s"};
  ASSERT_GE(texts.size(), want.size());
  EXPECT_EQ(std::vector<std::string>(texts.begin(), texts.begin() + 5), want);
  EXPECT_EQ(texts.back(), "Reward earned!");
  EXPECT_FLOAT_EQ(card->closeImage->color.a, 1.0f) << "the close button no longer looks given up";
  EXPECT_EQ(granted, 0);
  ASSERT_TRUE(game.Press("ButtonCloseVideo"));
  game.Frames(2);
  EXPECT_FALSE(card->IsOpen());
  EXPECT_EQ(granted, 1);
}

// The screen rectangle of an element (x, y of its top-left corner, y down).
engine::RectF ScreenRect(const engine::SceneObject& o) {
  const auto& rt = *o.GetComponent<engine::RectTransform>();
  const engine::RectF r = rt.Rect();
  const engine::Affine2D m = rt.ScreenMatrix();
  const engine::Vec2 a = m.Apply({r.x, r.y}), b = m.Apply({r.x + r.w, r.y + r.h});
  return {std::min(a.x, b.x), std::min(a.y, b.y), std::abs(b.x - a.x), std::abs(b.y - a.y)};
}

// On every shape the stage fills the screen's width and the parade goes round out of
// sight: no bird jumps from one side to the other while it can be seen.
TEST(HouseVideoCardTest, TheParadeWalksAcrossTheWholeScreenOfEveryShape) {
  for (const engine::Vec2i screen : {engine::Vec2i{1536, 2048}, engine::Vec2i{1080, 1920}, engine::Vec2i{1080, 2520}}) {
    const std::string shape = std::to_string(screen.x) + "x" + std::to_string(screen.y);
    SCOPED_TRACE(shape);
    const std::string save = R"({"FeatureTip":495,"SceneDatas":{"1":{"Money":"1000","Level":3,)"
                             R"("BirdHave":["Bird1_1","Bird1_2","Bird1_3","Bird1_4","Bird1_5","Bird1_6","Bird1_7"],)"
                             R"("MaxBird":"Bird1_7","PlaceState":{"0":{"BirdID":"Bird1_1"}}}}})";
    RunningGame game("house-stage-" + shape, save, screen);
    game.Engine().House()->settings.choice = engine::HouseAdsSettings::Choice::Player;
    game::AdsSystem::Instance().WatchForReward([] {});
    game.Frames(2);
    const auto* card = game.Engine().scenes.FindComponent<game::HouseVideoCard>();
    ASSERT_NE(card, nullptr);
    ASSERT_TRUE(card->IsOpen());
    for (const char* band : {"Sky", "Grass"}) {
      const engine::SceneObject* o = card->video->Find(band);
      ASSERT_NE(o, nullptr) << band;
      const engine::RectF r = ScreenRect(*o);
      EXPECT_LE(r.x, 0.5f) << band;
      EXPECT_GE(r.x + r.w, float(screen.x) - 0.5f) << band;
    }
    const auto seen = [&](const engine::RectF& r) { return r.x + r.w > 0 && r.x < float(screen.x); };
    std::vector<engine::RectF> last(game::HouseVideoCard::kParade);
    for (int frame = 0; frame < 6 * 60; ++frame) {
      for (size_t i = 0; i < last.size(); ++i) {
        const engine::RectF now = ScreenRect(card->parade[i]->Object());
        if (frame > 0 && now.x < last[i].x) {
          EXPECT_FALSE(seen(now) || seen(last[i])) << "bird " << i << " went round in sight at frame " << frame;
        }
        last[i] = now;
      }
      game.Frames(1);
    }
  }
}

}  // namespace
