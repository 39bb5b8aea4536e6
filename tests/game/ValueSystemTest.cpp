/*
 * Checks the player's money, experience and level rewards. The balance changes at once and goes
 * into the player data, while the shown amount follows in steps of a fortieth of a second;
 * MoneyWatch records what the observers of each are told. The money tests tick the engine by 0.025
 * s so that one frame is one step. Experience and profits come back as asynchronous results, so
 * those tests tick until they are done.
 */
#include <gtest/gtest.h>

#include "../support/GameDataFixture.h"
#include "game/economy/ValueSystem.h"
#include "game/save/PlayerDataSystem.h"
#include "game/save/SettingsSystem.h"

namespace {

using namespace game;

struct MoneyWatch : IMoneyObserver, IShowMoneyObserver {
  std::vector<std::string> money, shown;
  void OnMoneyChange(const BigFloat& m) override { money.push_back(m.ToString()); }
  void OnShowMoneyChange(const BigFloat& m) override { shown.push_back(m.ToString()); }
};

class ValueSystemTest : public testing_support::GameDataFixture {
 protected:
  void SetUp() override {
    GameDataFixture::SetUp();
    Values().Init();
    // Registered after Init, so the recorded lists begin with the first change a test makes.
    Values().RegisterMoney(&watch);
    Values().RegisterShowMoney(&watch);
  }
  ValueSystem& Values() { return ValueSystem::Instance(); }
  void Run(engine::Async<void> a) {
    for (int i = 0; i < 5 && a.IsPending(); ++i) Tick();
    ASSERT_TRUE(a.IsDone());
  }
  MoneyWatch watch;
};

TEST_F(ValueSystemTest, ANewGameStartsFromTheSave) {
  EXPECT_EQ(Values().Money(), BigFloat(2000));
  EXPECT_EQ(Values().ShowMoney(), BigFloat(2000));
  EXPECT_EQ(Values().MoneyPer(), BigFloat(0));
  EXPECT_EQ(Values().Level(), 1);
  EXPECT_EQ(Values().Exp(), 0);
}

TEST_F(ValueSystemTest, SmallAmountsCountUpByOneEveryFortiethOfASecond) {
  Values().AddMoney(BigFloat(5));
  EXPECT_EQ(Values().Money(), BigFloat(2005));
  EXPECT_EQ(PlayerDataSystem::Instance().GetMoney(), BigFloat(2005));
  EXPECT_EQ(watch.shown, (std::vector<std::string>{"2001"}));  // the first step at once
  E().Tick(0.025);
  EXPECT_EQ(watch.shown.back(), "2002");
  for (int i = 0; i < 10; ++i) E().Tick(0.025);
  // A tenth of 5 would be less than 1, so the display moves by 1. The second 2005 is the closing
  // call, which sets the display to the balance.
  EXPECT_EQ(watch.shown, (std::vector<std::string>{"2001", "2002", "2003", "2004", "2005", "2005"}));
  EXPECT_FALSE(Values().IsMoneyAnimating());
}

TEST_F(ValueSystemTest, LargeAmountsRiseInTenStepsOverAQuarterSecond) {
  Values().AddMoney(BigFloat(1000));
  for (int i = 0; i < 12; ++i) E().Tick(0.025);
  // Ten steps of 1000 / 10 = 100, from 2100 to 3000, and the closing call make eleven.
  ASSERT_EQ(watch.shown.size(), 11u);
  EXPECT_EQ(watch.shown.front(), "2100");
  EXPECT_EQ(watch.shown[9], "3000");
  EXPECT_EQ(watch.shown.back(), "3000");
}

TEST_F(ValueSystemTest, ASecondGainRestartsFromTheDisplayAndEndsOnTheBalance) {
  Values().AddMoney(BigFloat(1000));
  E().Tick(0.025);
  E().Tick(0.025);  // shown 2300
  Values().AddMoney(BigFloat(333));
  for (int i = 0; i < 15; ++i) E().Tick(0.025);
  EXPECT_EQ(Values().ShowMoney(), BigFloat(3333));
  // Index 3 comes after 2100, 2200 and 2300, and is the first step of the new count, made at once.
  EXPECT_EQ(watch.shown[3], "2403");  // from 2300 in steps of (3333 - 2300) / 10 = 103
}

TEST_F(ValueSystemTest, SpendingMoreThanTheBalanceLeavesZero) {
  Values().MinusMoney(BigFloat(5000));
  EXPECT_EQ(Values().Money(), BigFloat(0));
  EXPECT_EQ(Values().ShowMoney(), BigFloat(0));
  // 2000 - 5000 = -3000 is announced first, then the corrected 0. The display needs no ticks to
  // follow.
  EXPECT_EQ(watch.money, (std::vector<std::string>{"-3000", "0"}));  // told twice
}

TEST_F(ValueSystemTest, OneLevelUpPerGainAndTheRestCarriesOver) {
  // Level 1 needs 4, level 2 needs 12.
  Run(Values().AddExp(20));
  // 20 - 4 = 16 is already more than the 12 that level 2 needs, yet a single gain raises only one
  // level.
  EXPECT_EQ(Values().Level(), 2);
  EXPECT_EQ(Values().Exp(), 16);
  EXPECT_EQ(Values().Money(), BigFloat(2000) + BigFloat(30));  // ten times the level-2 bird's profit
  // The next gain, however small, brings the waiting level: 16 + 1 - 12 = 5.
  Run(Values().AddExp(1));
  EXPECT_EQ(Values().Level(), 3);
  EXPECT_EQ(Values().Exp(), 5);
  EXPECT_EQ(PlayerDataSystem::Instance().GetLevel(), 3);
  // The bar follows 0.45 s later over 0.25 s.
  for (int i = 0; i < 50; ++i) Tick();
  // The 50 frames last about 0.83 s, longer than the 0.45 + 0.25 = 0.7 s the bar needs.
  EXPECT_FLOAT_EQ(Values().ShowExp(), 5);
}

TEST_F(ValueSystemTest, RewardsPastLevelTwelveFollowTheHighestBird) {
  PlayerDataSystem::Instance().SetMaxBird("Bird1_10");
  engine::Async<BigFloat> r = Values().GetProfit(13);
  for (int i = 0; i < 5 && r.IsPending(); ++i) Tick();
  ASSERT_TRUE(r.IsDone());
  // The shop price of the bird four levels below (Bird1_6: 61000) plus 13 x 100000 + 200000.
  EXPECT_EQ(r.Value(), BigFloat(61000 + 1500000));
  // Level 12 is the last one paid at ten times a bird's profit, whatever the highest bird is.
  engine::Async<BigFloat> low = Values().GetProfit(12);
  for (int i = 0; i < 5 && low.IsPending(); ++i) Tick();
  EXPECT_EQ(low.Value(), BigFloat(12200) * BigFloat(10));
}

}  // namespace
