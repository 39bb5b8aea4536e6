/*
 * Pins down the money arithmetic of a lap, the estimated income rate, and where an earned amount
 * is shown. The expected values are worked out from the table profit and the factor flags, and no
 * engine or fixture is needed.
 */
#include <gtest/gtest.h>

#include "game/save/PlayerData.h"
#include "game/track/LapProfit.h"

namespace {

using game::BigFloat;
using game::LapProfit;
using game::ProfitFactors;

// The seven flags together give a factor of 1.7, and two of them give 1.2, which fits a tenth for
// each.
constexpr int kAllDecorations =
    game::TrackLand | game::BirdHome | game::Waterfall | game::Shed | game::Rafflesia | game::Forest | game::Fence;

TEST(LapProfitTest, ALapPaysEightTimesTheTableProfitBeforeTheOtherFactors) {
  EXPECT_EQ(LapProfit::Lap(BigFloat(100), {}), BigFloat(800));
  // 100 x 8 x 1.1 x 5 x 1.7 = 7480.
  EXPECT_EQ(LapProfit::Lap(BigFloat(100), {true, kAllDecorations, true, false}), BigFloat(7480));
  EXPECT_EQ(LapProfit::Lap(BigFloat(100), {false, 0, false, true}),
            BigFloat(800));  // speed-up: more laps, not more pay
  EXPECT_EQ(LapProfit::DecorationFactor(kAllDecorations), BigFloat::Parse("1.7"));
  EXPECT_EQ(LapProfit::DecorationFactor(game::Shed | game::Fence), BigFloat::Parse("1.2"));
  EXPECT_EQ(LapProfit::Lap(BigFloat(3), {true, 0, false, false}), BigFloat(26));  // 3 x 1.1 x 8 = 26.4
}

TEST(LapProfitTest, TheIncomeRateEstimatesTenSecondsALapOverTheSpeed) {
  EXPECT_EQ(LapProfit::IncomeRate({}, {}), BigFloat(0));
  EXPECT_EQ(LapProfit::IncomeRate({{BigFloat(1), 1}}, {}), BigFloat(8));  // 0.1 raised to 1, then x 8
  // 100 / (10 / 2) + 50 / 10 = 25, then x 2 (speed-up) x 8.
  EXPECT_EQ(LapProfit::IncomeRate({{BigFloat(100), 2}, {BigFloat(50), 1}}, {false, 0, false, true}), BigFloat(400));
  // 10 over a ten-second lap is 1 a second; the factors make it 74.8 before rounding.
  EXPECT_EQ(LapProfit::IncomeRate({{BigFloat(10), 1}}, {true, kAllDecorations, true, false}),
            (BigFloat(1) * BigFloat::Parse("1.1") * BigFloat(5) * BigFloat(8) * BigFloat::Parse("1.7")).Round());
}

}  // namespace

#include "game/track/MoneyEarn.h"

namespace {

// The smallest x allowed grows with the amount's length: -4.2 for 5000, -3.85 for 50000. A
// position already right of its limit is kept, as is 500 at -4.4, and z comes back as 0.
TEST(MoneyEarnTest, LongerAmountsKeepClearOfTheLeftEdge) {
  using game::MoneyEarn;
  EXPECT_FLOAT_EQ(MoneyEarn::ShownAt({-4.4f, 7, 0}, BigFloat(5000)).x, -4.2f);
  EXPECT_FLOAT_EQ(MoneyEarn::ShownAt({-4.0f, 7, 0}, BigFloat(50000)).x, -3.85f);
  EXPECT_FLOAT_EQ(MoneyEarn::ShownAt({-4.4f, 7, 0}, BigFloat(500)).x, -4.4f);
  EXPECT_FLOAT_EQ(MoneyEarn::ShownAt({-4.0f, 7, 0}, BigFloat(5000)).x, -4.0f);
  EXPECT_FLOAT_EQ(MoneyEarn::ShownAt({-4.4f, 7, 3}, BigFloat(5000)).z, 0);
}

}  // namespace
