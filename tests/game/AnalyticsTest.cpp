// The events the game reports, as the analytics service receives them: the engine of a
// test has no data folder, so it records what it is sent.
#include <gtest/gtest.h>

#include "../support/GameDataFixture.h"
#include "game/analytics/AnalyticsSystem.h"
#include "game/core/DebugMode.h"
#include "game/tutorial/TutorialSystem.h"

namespace {

using namespace game;

// Tests send through the static AnalyticsSystem and read back from the recorder of the fixture's
// engine, so nothing has to be passed between the two.
class AnalyticsTest : public testing_support::GameDataFixture {
 protected:
  // The cheat switch goes off before the fixture is taken down, so a test that turned it on, even
  // one that stopped at a failed ASSERT, does not leave the next ones with cheats on.
  void TearDown() override {
    DebugMode::SetCanCheat(false);
    GameDataFixture::TearDown();
  }
  // Reached through the engine now in use at each call, so a test that replaces the engine reads
  // the new one's record and holds no reference into the old.
  const engine::RecordingAnalytics& Sent() { return *E().AnalyticsRecord(); }
  std::vector<std::string> SentNames() {
    std::vector<std::string> names;
    for (const engine::AnalyticsEvent& e : Sent().Events()) names.push_back(e.name);
    return names;
  }
};

// A mask becomes the names of its known bits, lowest first, or None when it has no such bit. 495
// is 1+2+4+8+32+64+128+256, eight bits with 16 left out, and gives eight names; 16 alone gives
// None.
TEST_F(AnalyticsTest, TheTipEventNamesEveryTipHadInAscendingOrder) {
  const struct {
    int tips;
    const char* name;
  } cases[] = {
      {0, "FinishTips_None"},
      {ClickBuy1st, "FinishTips_ClickBuy1st"},
      {ClickBuy2nd | ClickBuy1st, "FinishTips_ClickBuy1st, ClickBuy2nd"},
      {Sale | BirdLv4 | ClickBuy1st, "FinishTips_ClickBuy1st, BirdLv4, Sale"},
      {495,
       "FinishTips_ClickBuy1st, ClickBuy2nd, DragToMerge1, DragToTrack1, NewBox, OpenBox, DragToMerge2, "
       "DragToTrack2"},
      {16 | 512 | (1 << 20) | OpenShop, "FinishTips_OpenShop"},  // bits the game does not know
      {16, "FinishTips_None"},
  };
  // The name is checked both as built and as sent, since FinishTips could send another.
  for (const auto& c : cases) {
    EXPECT_EQ(AnalyticsSystem::FinishTipsName(c.tips), c.name) << c.tips;
    AnalyticsSystem::FinishTips(c.tips);
    ASSERT_FALSE(Sent().Events().empty());
    EXPECT_EQ(Sent().Events().back().name, c.name) << c.tips;
  }
}

TEST_F(AnalyticsTest, EveryOperationSendsItsEventAndData) {
  // An event without data must carry an empty object, which nlohmann::json does not hold equal to
  // null.
  const nlohmann::json none = nlohmann::json::object();
  const struct {
    // A lambda without captures turns into this plain pointer, so calls with an argument sit in
    // one table with the static functions named directly.
    void (*send)();
    const char* name;
    nlohmann::json data;
  } cases[] = {
      {[] { AnalyticsSystem::NewBird(7); }, "NewBird_7", none},
      {[] { AnalyticsSystem::NewBird(12); }, "NewBird_12", none},
      {[] { AnalyticsSystem::Rate1(true); }, "Rate1", {{"IsRate", true}}},
      {[] { AnalyticsSystem::Rate2(false); }, "Rate2", {{"IsRate", false}}},
      {[] { AnalyticsSystem::Rate3(true); }, "Rate3", {{"IsRate", true}}},
      {AnalyticsSystem::WatchAds_SpeedUp, "WatchAds_SpeedUp", none},
      {AnalyticsSystem::FinishAds_SpeedUp, "FinishAds_SpeedUp", none},
      {AnalyticsSystem::WatchAds_Profit5X, "WatchAds_Profit5X", none},
      {AnalyticsSystem::FinishAds_Profit5X, "FinishAds_Profit5X", none},
      {AnalyticsSystem::WatchAds_Discount, "WatchAds_Discount", none},
      {AnalyticsSystem::FinishAds_Discount, "FinishAds_Discount", none},
      {AnalyticsSystem::WatchAds_Free, "WatchAds_Free", none},
      {AnalyticsSystem::FinishAds_Free, "FinishAds_Free", none},
      {AnalyticsSystem::WatchAds_Upgrade, "WatchAds_Upgrade", none},
      {AnalyticsSystem::FinishAds_Upgrade, "FinishAds_Upgrade", none},
      {AnalyticsSystem::WatchAds_LevelUp2X, "WatchAds_LevelUp2X", none},
      {AnalyticsSystem::FinishAds_LevelUp2X, "FinishAds_LevelUp2X", none},
      {AnalyticsSystem::WatchAds_Offline2X, "WatchAds_Offline2X", none},
      {AnalyticsSystem::FinishAds_Offline2X, "FinishAds_Offline2X", none},
  };
  for (const auto& c : cases) {
    c.send();
    ASSERT_FALSE(Sent().Events().empty()) << c.name;
    EXPECT_EQ(Sent().Events().back().name, c.name);
    EXPECT_EQ(Sent().Events().back().data, c.data) << c.name;
  }
  // The loop looks at the last event alone; the total catches an operation that sends two.
  EXPECT_EQ(Sent().Events().size(), std::size(cases));
}

// The user identifier goes out once, with the first event: the installation's identifier
// from the settings store, made there on first need.
TEST_F(AnalyticsTest, TheUserIdentifierIsTheStoredInstallationIdSetOnce) {
  EXPECT_FALSE(store.HasKey("DeviceId"));
  AnalyticsSystem::NewBird(2);
  AnalyticsSystem::NewBird(3);
  AnalyticsSystem::Rate1(true);
  EXPECT_EQ(Sent().UserIdCalls(), 1);
  EXPECT_TRUE(AnalyticsSystem::IsInit);
  const std::string id = store.GetString("DeviceId");
  EXPECT_EQ(Sent().UserId(), id);
  EXPECT_EQ(id.size(), 36u) << id;
  // A new run gives the same identifier to its own service.
  SingletonRegistry::ResetAll();
  // The reset clears IsInit, so the next event sets the user again, on the new service.
  EXPECT_FALSE(AnalyticsSystem::IsInit);
  // The old engine is destroyed first; assigning straight away would build the new one while the
  // old still lives.
  engine_.reset();
  engine_ = MakeEngine(testing_support::BuiltCatalog());
  AnalyticsSystem::NewBird(4);
  EXPECT_EQ(Sent().UserId(), id);
}

TEST_F(AnalyticsTest, WithTheCheatSwitchOnNothingIsSentAndNoUserIsSet) {
  if (!DebugMode::CheatsBuilt()) GTEST_SKIP() << "this build has no cheats";
  DebugMode::SetCanCheat(true);
  AnalyticsSystem::FinishTips(ClickBuy1st);
  AnalyticsSystem::NewBird(2);
  AnalyticsSystem::Rate2(true);
  AnalyticsSystem::WatchAds_SpeedUp();
  AnalyticsSystem::FinishAds_Offline2X();
  // The tutorial's own route to the service is tried too, not just the direct calls.
  TutorialSystem::Instance().Initialize(PlayerDataSystem::Instance().Data());
  TutorialSystem::Instance().TouchTip(ClickBuy1st);
  EXPECT_TRUE(Sent().Events().empty());
  EXPECT_EQ(Sent().UserIdCalls(), 0);
  EXPECT_FALSE(AnalyticsSystem::IsInit);
  EXPECT_FALSE(store.HasKey("DeviceId"));
}

// Each tip touched for the first time reports every tip had so far; a tip already had
// (the tutorial returns early) reports nothing.
TEST_F(AnalyticsTest, OnlyANewlyTouchedTipIsReported) {
  PlayerDataSystem::Instance().Data().FeatureTip = ClickBuy1st;
  TutorialSystem& t = TutorialSystem::Instance();
  t.Initialize(PlayerDataSystem::Instance().Data());
  t.TouchTip(ClickBuy1st);
  EXPECT_TRUE(Sent().Events().empty());
  t.TouchTip(ClickBuy2nd);
  t.TouchTip(ClickBuy2nd);
  t.TouchTip(BirdLv4);
  t.TouchTip(ClickBuy1st);
  // Five touches make two events: the first tip was had from the start, and the repeats of
  // ClickBuy2nd and ClickBuy1st add nothing.
  EXPECT_EQ(SentNames(), (std::vector<std::string>{"FinishTips_ClickBuy1st, ClickBuy2nd",
                                                   "FinishTips_ClickBuy1st, ClickBuy2nd, BirdLv4"}));
}

}  // namespace
