// The level-up popup in the real game, queued as the economy queues it: which opening the
// emblem plays by level, the buttons and the back key held back until the opening is over,
// and the counting of a doubled reward, which must end on the doubled amount exactly.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "../support/EngineFixture.h"
#include "app/GameInstance.h"
#include "engine/anim/Animator.h"
#include "engine/core/Log.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "game/core/Common.h"
#include "game/economy/ValueSystem.h"
#include "game/scene/GameSystem.h"
#include "game/ui/UIStation.h"
#include "game/ui/popups/PopupLevelUp.h"

namespace {

using game::BigFloat;
using game::eUI;
using game::PopupLevelUp;
using game::UIStation;

constexpr int kFramesPerSecond = 60;

class PopupLevelUpTest : public ::testing::Test {
 protected:
  void SetUp() override {
    app::InstanceSetup setup;
    setup.options.headless = true;
    setup.options.seed = 7;
    setup.options.lang = "en_US";
    setup.options.now = engine::DateTime::ParseIso8601("2026-12-23T09:00:00+09:00");
    setup.options.save = std::string(FEATHERLOOP_TEST_DATA) + "/scenarios/saves/merge_chain.json";
    setup.catalog = testing_support::BuiltCatalog();
    setup.dataFolder = testing_support::FreshFolder("level-up-popup");
    setup.options.dataDir = setup.dataFolder.string();
    game = std::make_unique<app::GameInstance>(std::move(setup));
    for (int i = 0; i < 600 && !Started(); ++i) Tick();
    ASSERT_TRUE(Started());
  }
  void TearDown() override { game.reset(); }
  bool Started() const { return game::GameSystem::HasInstance() && game::GameSystem::Instance()->IsStarted(); }
  void Tick(int frames = 1) {
    for (int i = 0; i < frames; ++i) game->Engine().Tick(1.0 / kFramesPerSecond);
  }
  void TickSeconds(float seconds) { Tick(int(seconds * kFramesPerSecond + 0.5f)); }
  void Back() {
    game->Engine().input.PushBack();
    Tick();
  }

  // Queues the popup as a level-up does, and runs until it is open.
  PopupLevelUp* Open(int level, const BigFloat& reward) {
    UIStation::Queue(eUI::LevelUp, {level, reward});
    for (int i = 0; i < 10 && !UIStation::IsOpen(eUI::LevelUp); ++i) Tick();
    if (!UIStation::IsOpen(eUI::LevelUp)) return nullptr;
    return static_cast<PopupLevelUp*>(UIStation::Instance()->collection.at(eUI::LevelUp));
  }
  static bool ButtonsShown(const PopupLevelUp& p) {
    return p.ButtonX->Object().ActiveSelf() && p.ButtonAds3X->Object().ActiveSelf();
  }
  static bool ButtonsHidden(const PopupLevelUp& p) {
    return !p.ButtonX->Object().ActiveSelf() && !p.ButtonAds3X->Object().ActiveSelf();
  }
  static bool QueueEmpty() { return UIStation::Instance()->uiLineUp->Queued().empty(); }
  // Every amount the popup shows, frame by frame, for that long.
  std::vector<BigFloat> AmountsShown(const PopupLevelUp& popup, float seconds) {
    std::vector<BigFloat> shown;
    for (int i = 0; i < int(seconds * kFramesPerSecond); ++i) {
      Tick();
      shown.push_back(popup.Profit());
    }
    return shown;
  }

  std::unique_ptr<app::GameInstance> game;
};

struct OpeningCase {
  int level;
  const char* state;    // the emblem's opening
  const char* picture;  // the emblem's colour
};

TEST_F(PopupLevelUpTest, TheEmblemOpensByLevelAndTheButtonsWaitForTheEnd) {
  const OpeningCase cases[] = {
      {2, "2_show", "LevelEmblem_2_10"},   {10, "2_show", "LevelEmblem_2_10"}, {11, "1_show", "LevelEmblem_11_12"},
      {12, "1_show", "LevelEmblem_11_12"}, {13, "3_show", "LevelEmblem_13"},   {40, "3_show", "LevelEmblem_13"},
  };
  for (const OpeningCase& c : cases) {
    SCOPED_TRACE("level " + std::to_string(c.level));
    PopupLevelUp* popup = Open(c.level, BigFloat(500));
    ASSERT_NE(popup, nullptr);
    EXPECT_TRUE(popup->IsPlaying);
    EXPECT_TRUE(ButtonsHidden(*popup));
    EXPECT_EQ(popup->bannerAnimation->CurrentState(), "Show");
    EXPECT_EQ(popup->levelAnimation->CurrentState(), "Wait");
    EXPECT_EQ(popup->TextLevel->text, std::to_string(c.level));
    EXPECT_EQ(popup->ImageLevel->sprite->name, c.picture);
    TickSeconds(0.45f);
    EXPECT_EQ(popup->levelAnimation->CurrentState(), "Wait") << "the banner comes first";
    TickSeconds(0.15f);
    EXPECT_EQ(popup->levelAnimation->CurrentState(), c.state);
    TickSeconds(0.6f);  // 1.2 s in
    EXPECT_TRUE(popup->IsPlaying);
    EXPECT_TRUE(ButtonsHidden(*popup));
    TickSeconds(0.2f);  // 1.4 s in: the opening is over
    EXPECT_FALSE(popup->IsPlaying);
    EXPECT_TRUE(ButtonsShown(*popup));
    EXPECT_EQ(popup->levelAnimation->CurrentState(), c.state);
    popup->Close();
    Tick();
    EXPECT_FALSE(UIStation::IsOpen(eUI::LevelUp));
    EXPECT_TRUE(QueueEmpty());
  }
}

// The back key during the opening neither closes the popup nor asks to quit; once the
// buttons are there it closes the popup, and the queue is empty again.
TEST_F(PopupLevelUpTest, TheBackKeyWaitsForTheOpeningThenCloses) {
  ASSERT_NE(Open(5, BigFloat(410)), nullptr);
  // Pressed 0.1 s, 0.6 s and 1.0 s into the opening.
  for (float wait : {0.1f, 0.5f, 0.4f}) {
    TickSeconds(wait);
    Back();
    EXPECT_TRUE(UIStation::IsOpen(eUI::LevelUp));
    EXPECT_FALSE(UIStation::IsOpen(eUI::Quit));
  }
  TickSeconds(0.4f);
  Back();
  EXPECT_FALSE(UIStation::IsOpen(eUI::LevelUp));
  EXPECT_FALSE(UIStation::IsOpen(eUI::Quit));
  EXPECT_TRUE(QueueEmpty());
}

// A reward of 8 counted by ones used to end at 10, 2 above the doubled amount; a large
// one ended below it. Whatever the step, the count stops at the target and ends on it.
TEST_F(PopupLevelUpTest, TheCountOfADoubledRewardEndsOnTheDoubledAmount) {
  const BigFloat huge = BigFloat::Parse("1000000000000000000000000000000") + BigFloat(3);
  for (const BigFloat& reward : {BigFloat(8), BigFloat(10), BigFloat(7), BigFloat(1), huge}) {
    SCOPED_TRACE("reward " + reward.ToString());
    PopupLevelUp* popup = Open(5, reward);
    ASSERT_NE(popup, nullptr);
    TickSeconds(1.5f);
    const BigFloat money = game::ValueSystem::Instance().Money();
    const BigFloat target = reward * BigFloat(2);
    popup->RunTrible(target);
    const std::vector<BigFloat> shown = AmountsShown(*popup, 0.9f);
    BigFloat highest = shown.front();
    bool rising = true;
    for (size_t i = 1; i < shown.size(); ++i) {
      highest = std::max(highest, shown[i]);
      rising = rising && shown[i - 1] <= shown[i];
    }
    EXPECT_EQ(highest.ToString(), target.ToString()) << "the count never passes the target";
    EXPECT_TRUE(rising);
    EXPECT_EQ(shown.back().ToString(), target.ToString());
    EXPECT_EQ(popup->TextAddMoney->text, "<sprite=0>" + game::Common::BigNumberString(target));
    EXPECT_EQ(game::ValueSystem::Instance().Money().ToString(), money.ToString()) << "the count only shows";
    EXPECT_EQ(popup->levelAnimation->CurrentState(), "Ads");
    // It closes itself a second after the count.
    EXPECT_TRUE(UIStation::IsOpen(eUI::LevelUp));
    TickSeconds(1.0f);
    EXPECT_FALSE(UIStation::IsOpen(eUI::LevelUp));
    EXPECT_TRUE(QueueEmpty());
  }
}

// The granted double credits the reward once more, shows twice the reward and closes
// the popup about 1.7 s later.
TEST_F(PopupLevelUpTest, AGrantedDoubleCreditsTheRewardOnceMoreAndCloses) {
  PopupLevelUp* popup = Open(5, BigFloat(8));
  ASSERT_NE(popup, nullptr);
  TickSeconds(1.5f);
  const BigFloat money = game::ValueSystem::Instance().Money();
  popup->Ads2XCallBack();
  EXPECT_EQ(game::ValueSystem::Instance().Money().ToString(), (money + BigFloat(8)).ToString());
  TickSeconds(1.5f);
  EXPECT_TRUE(UIStation::IsOpen(eUI::LevelUp));
  EXPECT_EQ(popup->Profit().ToString(), "16");
  TickSeconds(0.4f);
  EXPECT_FALSE(UIStation::IsOpen(eUI::LevelUp));
  EXPECT_EQ(game::ValueSystem::Instance().Money().ToString(), (money + BigFloat(8)).ToString());
  const engine::RecordingAnalytics* sent = game->Engine().AnalyticsRecord();
  ASSERT_NE(sent, nullptr);
  ASSERT_FALSE(sent->Events().empty());
  EXPECT_EQ(sent->Events().back().name, "FinishAds_LevelUp2X");
}

// A popup closed while it counts leaves nothing behind: the hide that was to follow the
// count must not take the queue entry of the next level-up.
TEST_F(PopupLevelUpTest, ClosedWhileCountingTheNextLevelUpStillOpens) {
  PopupLevelUp* popup = Open(5, BigFloat(100));
  ASSERT_NE(popup, nullptr);
  TickSeconds(1.5f);
  popup->RunTrible(BigFloat(200));
  TickSeconds(0.3f);
  popup->Close();
  Tick();
  ASSERT_EQ(Open(6, BigFloat(300)), popup);
  TickSeconds(2.0f);
  EXPECT_TRUE(UIStation::IsOpen(eUI::LevelUp));
  EXPECT_EQ(popup->Profit().ToString(), "300");
  EXPECT_EQ(popup->TextLevel->text, "6");
}

}  // namespace
