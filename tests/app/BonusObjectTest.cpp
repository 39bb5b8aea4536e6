// The bonus object in the real game, sent out by the box spawner: the case fixes the
// appearance's random value (as its first tap would draw it) and taps it as a finger does.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <memory>
#include <string>
#include <vector>

#include "../support/EngineFixture.h"
#include "app/GameInstance.h"
#include "engine/core/Log.h"
#include "engine/core/WallClock.h"
#include "engine/input/PointerEventData.h"
#include "engine/scene/SceneManager.h"
#include "engine/storage/Files.h"
#include "engine/storage/SettingsStore.h"
#include "game/economy/ValueSystem.h"
#include "game/scene/GameSystem.h"
#include "game/track/BonusObject.h"
#include "game/ui/GUIBase.h"
#include "game/ui/UIStation.h"
#include "game/ui/UiLineUp.h"

namespace {

using game::BigFloat;
using game::BonusObject;

constexpr int kFramesPerSecond = 60;

struct BonusCase {
  const char* name;
  float randomValue;
  bool dragging;  // a bird is held while the taps come
  int taps;
  int paidTaps;                  // taps that pay: the highest bird, Bird1_2, earns 3, so 24 to 36 each
  bool outAfter;                 // still on the track after the taps
  int touchTimes;                // coin taps counted after the taps
  bool offerAsked;               // the five-fold offer is queued or open
  const char* sceneFields = "";  // a boost's end time in the save
  int perTap = 1;                // 2 under the speed-up
};

// End times far ahead: the boost runs from the start.
constexpr const char* kProfit5XRuns = R"("Profit5XEndTime":"2036-01-01T00:00:00+09:00",)";
constexpr const char* kSpeedUpRuns = R"("SpeedUpEndTime":"2036-01-01T00:00:00+09:00",)";

void PrintTo(const BonusCase& c, std::ostream* os) { *os << c.name; }

class BonusGameTest : public ::testing::Test {
 protected:
  // Starts the game from the runners' save (Bird1_2 the highest bird, past the tutorial),
  // with extra fields of the scene's record (`"Key":value,` each) when given.
  void Start(const std::string& sceneFields = "") {
    app::InstanceSetup setup;
    setup.options.headless = true;
    setup.options.seed = 7;
    setup.options.lang = "en_US";
    setup.options.now = engine::DateTime::ParseIso8601("2026-12-23T09:00:00+09:00");
    setup.catalog = testing_support::BuiltCatalog();
    setup.dataFolder = testing_support::FreshFolder(std::string("bonus-") +
                                                    ::testing::UnitTest::GetInstance()->current_test_info()->name());
    setup.options.dataDir = setup.dataFolder.string();
    // Both slots hold the save, as the harness seeds them.
    auto save = engine::ReadWholeFile(std::string(FEATHERLOOP_TEST_DATA) + "/scenarios/saves/runner.json");
    ASSERT_TRUE(save);
    const std::string scene = R"("SceneDatas":{"1":{)";
    const size_t at = save->find(scene);
    ASSERT_NE(at, std::string::npos);
    save->insert(at + scene.size(), sceneFields);
    engine::SettingsStore store((setup.dataFolder / "settings.db").string());
    ASSERT_TRUE(store.SetString("GameSave1", *save) && store.SetString("GameSave2", *save));
    auto clock = std::make_unique<engine::VirtualWallClock>(*setup.options.now);
    clock_ = clock.get();
    setup.clock = std::move(clock);
    game = std::make_unique<app::GameInstance>(std::move(setup));
    for (int i = 0; i < 600 && !Started(); ++i) Tick();
    ASSERT_TRUE(Started());
  }
  void TearDown() override { game.reset(); }
  static bool Started() { return game::GameSystem::HasInstance() && game::GameSystem::Instance()->IsStarted(); }
  void Tick(int frames = 1) {
    for (int i = 0; i < frames; ++i) {
      clock_->Advance(1.0 / kFramesPerSecond);
      game->Engine().Tick(1.0 / kFramesPerSecond);
    }
  }
  // Runs until the spawner sends the bonus object out (this run's first cycle that does
  // comes within half a minute, the next some two minutes later).
  BonusObject* WaitForTheBonus(int seconds = 60) {
    for (int i = 0; i < seconds * kFramesPerSecond; ++i) {
      if (BonusObject* b = Out()) return b;
      Tick();
    }
    return nullptr;
  }
  BonusObject* Out() {
    std::vector<BonusObject*> all;
    game->Engine().scenes.FindComponents(all);
    for (BonusObject* b : all)
      if (b->IsOut()) return b;
    return nullptr;
  }
  void Tap(BonusObject& bonus) {
    engine::PointerEventData e;
    e.worldPosition = bonus.Object().Position();
    bonus.OnPointerDown(e);
    Tick();
  }
  static bool OfferAsked() {
    const game::UIStation* station = game::UIStation::Instance();
    for (const game::GUIBase* popup : station->OpenPopups())
      if (popup->ui == game::eUI::AdsProfit5X) return true;
    for (game::eUI ui : station->uiLineUp->Queued())
      if (ui == game::eUI::AdsProfit5X) return true;
    return false;
  }

  engine::VirtualWallClock* clock_ = nullptr;  // goes on with the frames, as the harness's
  std::unique_ptr<app::GameInstance> game;
};

class BonusObjectTest : public BonusGameTest, public ::testing::WithParamInterface<BonusCase> {};

TEST_P(BonusObjectTest, ATapPaysOrOffersAsTheAppearanceDrew) {
  const BonusCase& c = GetParam();
  Start(c.sceneFields);
  BonusObject* bonus = WaitForTheBonus();
  ASSERT_TRUE(bonus);
  bonus->IsRandom = true;
  bonus->RandomValue = c.randomValue;
  game::GameSystem::Instance()->IsDragHouse = c.dragging;
  const BigFloat before = game::ValueSystem::Instance().Money();

  for (int i = 0; i < c.taps; ++i) Tap(*bonus);

  const BigFloat paid = game::ValueSystem::Instance().Money() - before;
  EXPECT_TRUE(paid >= BigFloat(24 * c.paidTaps * c.perTap)) << paid.ToString();
  EXPECT_TRUE(paid <= BigFloat(36 * c.paidTaps * c.perTap)) << paid.ToString();
  EXPECT_EQ(bonus->IsOut(), c.outAfter);
  EXPECT_EQ(bonus->TouchTimes, c.touchTimes);
  EXPECT_EQ(OfferAsked(), c.offerAsked);
}

INSTANTIATE_TEST_SUITE_P(Track, BonusObjectTest,
                         ::testing::Values(
                             // An appearance at or above 0.3 pays every tap; the fifth is its last.
                             BonusCase{"FiveTapsPayFiveTimesThenItIsGone", 0.5f, false, 5, 5, false, 0, false},
                             BonusCase{"FourTapsLeaveItOutWithFourCounted", 0.3f, false, 4, 4, true, 4, false},
                             // Below 0.3, while the five-fold boost is idle, the first tap offers it and leaves
                             // without paying.
                             BonusCase{"TheOfferPaysNothingAndLeaves", 0.1f, false, 1, 0, false, 0, true},
                             // The offer is made only while the five-fold boost is idle.
                             BonusCase{"WithTheFiveFoldRunningALowValuePaysCoins", 0.1f, false, 1, 1, true, 1, false,
                                       kProfit5XRuns},
                             BonusCase{"TheSpeedUpDoublesTheCoins", 0.5f, false, 2, 2, true, 2, false, kSpeedUpRuns, 2},
                             BonusCase{"ATapWhileABirdIsHeldDoesNothing", 0.5f, true, 1, 0, true, 0, false}),
                         [](const ::testing::TestParamInfo<BonusCase>& info) { return std::string(info.param.name); });

// Runs in front of the runners at the value table's speed and leaves after 10 s; the
// next appearance comes back where it left (the end of the segment it was on) and goes on
// from that segment, with the coin taps of the timed-out one still counted.
TEST_F(BonusGameTest, ItLeavesAfterTenSecondsAndComesBackWhereItLeft) {
  Start();
  BonusObject* bonus = WaitForTheBonus();
  ASSERT_TRUE(bonus);
  EXPECT_FLOAT_EQ(bonus->BonusObjectSpeed, 1.6f);
  Tick();
  EXPECT_FLOAT_EQ(bonus->Object().Position().z, BonusObject::FrontZ);
  bonus->IsRandom = true;
  bonus->RandomValue = 0.5f;
  Tap(*bonus);
  Tap(*bonus);
  game::eBonusObjectState segment = bonus->GetState();
  int frames = 3;
  for (; bonus->IsOut() && frames < 11 * kFramesPerSecond; ++frames) {
    segment = bonus->GetState();
    Tick();
  }
  EXPECT_NEAR(frames / double(kFramesPerSecond), BonusObject::DisappearSeconds, 2.0 / kFramesPerSecond);
  EXPECT_FALSE(bonus->IsOut());
  EXPECT_EQ(bonus->LastState, segment);
  EXPECT_EQ(bonus->TouchTimes, 2);
  const engine::Vec3 left = bonus->Object().Position();

  BonusObject* again = WaitForTheBonus(240);
  ASSERT_EQ(again, bonus);  // the pooled one
  EXPECT_FALSE(again->IsRandom);
  EXPECT_EQ(again->TouchTimes, 2);
  const game::eBonusObjectState next = game::BonusObjectStateOf(NextSegment(game::SegmentOf(segment)));
  EXPECT_TRUE(again->GetState() == segment || again->GetState() == next);
  // A frame's travel at most (some 0.08 units) from where it left.
  const engine::Vec3 now = again->Object().Position();
  EXPECT_LT(std::hypot(now.x - left.x, now.y - left.y), 0.1f)
      << left.x << "," << left.y << " -> " << now.x << "," << now.y;
}

// One tap's coins: the highest bird's profit, × 2 under the speed-up, × 8, × the
// multiplier, rounded.
TEST(BonusCoinsTest, TheHighestBirdsProfitTimesEightTimesTheMultiplier) {
  struct Row {
    int profit;
    bool speedUp;
    float multiplier;
    const char* coins;
  };
  for (const Row& r : {Row{50, false, 1.2f, "480"}, Row{50, true, 1.2f, "960"}, Row{9, false, 1.1f, "79"},
                       Row{9, false, 1.3f, "94"}, Row{9, true, 1.5f, "216"}, Row{0, true, 1.4f, "0"}})
    EXPECT_EQ(BonusObject::Coins(BigFloat(r.profit), r.speedUp, r.multiplier).ToString(), r.coins)
        << r.profit << (r.speedUp ? " speed-up " : " ") << r.multiplier;
}

// A factor of 0 or less (a missing "Common" row reads as 0) would leave the object
// standing, or running backwards past every segment's end, for its 10 s.
TEST(BonusSpeedTest, ATableFactorThatIsNoSpeedRunsAtOneWithAnError) {
  struct Row {
    float fromTable;
    float speed;
    int errors;
  };
  for (const Row& r :
       {Row{1.6f, 1.6f, 0}, Row{0.5f, 0.5f, 0}, Row{0, 1, 1}, Row{-2, 1, 1},
        Row{std::numeric_limits<float>::quiet_NaN(), 1, 1}, Row{std::numeric_limits<float>::infinity(), 1, 1}}) {
    engine::LogCapture log;
    EXPECT_FLOAT_EQ(BonusObject::ValidSpeed(r.fromTable), r.speed) << r.fromTable;
    EXPECT_EQ(log.CountContaining("BonusObjectSpeed"), r.errors) << r.fromTable;
  }
}

}  // namespace
