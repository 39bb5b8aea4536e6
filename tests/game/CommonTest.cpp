/*
 * Pins down the shared helpers by example: how amounts and times are written, flag and range
 * checks, colours, rectangles, timers and random numbers. Most tests are tables of inputs with the
 * exact result expected, so a change in rounding or padding shows up as one failing row. The
 * notation is global state, which the scientific test changes and has to put back; only the timer
 * and random tests need the engine fixture.
 */
#include <gtest/gtest.h>

#include "../support/EngineFixture.h"
#include "game/core/Common.h"
#include "game/core/NumberNotation.h"

namespace {

using game::BigFloat;
using game::Common;

TEST(CommonTest, BigNumberStringExamplesAndSuffixBoundaries) {
  // From 10000 on, four digits are kept and the point moves with the size: 12.34K, then 123.4K.
  // Letters start at 10^18 and step every three zeros. Two letters run through 26 steps each of
  // aa, Aa and AA, so step 77 is ZZ and step 78 is aaa. Three letters have four casings, 104
  // steps, which puts aaaa at step 182.
  const std::pair<std::string, const char*> cases[] = {
      {"0", "0"},
      {"999", "999"},
      {"1000", "1000"},
      {"1234", "1234"},
      {"9999", "9999"},
      {"10000", "10.00K"},
      {"12345", "12.34K"},
      {"123456", "123.4K"},
      {"999999", "999.9K"},
      {"1000000", "1.000M"},
      {"1234567", "1.234M"},
      {"1" + std::string(9, '0'), "1.000B"},
      {"1" + std::string(12, '0'), "1.000T"},
      {"1" + std::string(15, '0'), "1.000Q"},
      {"1" + std::string(17, '0'), "100.0Q"},
      {"1" + std::string(18, '0'), "1.000aa"},
      {"1" + std::string(21, '0'), "1.000bb"},
      {"1" + std::string(18 + 3 * 25, '0'), "1.000zz"},
      {"1" + std::string(18 + 3 * 26, '0'), "1.000Aa"},  // 10^96
      {"1" + std::string(18 + 3 * 77, '0'), "1.000ZZ"},
      {"1" + std::string(18 + 3 * 78, '0'), "1.000aaa"},
      {"1" + std::string(18 + 3 * 104, '0'), "1.000Aaa"},
      {"1" + std::string(18 + 3 * 130, '0'), "1.000AAa"},
      {"1" + std::string(18 + 3 * 156, '0'), "1.000AAA"},
      {"1" + std::string(18 + 3 * 182, '0'), "1.000aaaa"},
      {"98765" + std::string(17, '0'), "9.876bb"},  // digits past the fourth are cut, not rounded
  };
  for (const auto& [digits, shown] : cases) EXPECT_EQ(Common::BigNumberString(BigFloat(digits)), shown) << digits;
}

// The scientific form on the same amounts: four digits cut as the short form cuts them,
// the power of ten after "e"; below 10000 both forms write the amount as it is.
TEST(CommonTest, BigNumberStringScientificNotation) {
  // Puts the short form back however the test ends, so that later tests do not inherit the
  // scientific one.
  struct Restore {
    ~Restore() { game::NumberNotation::Set(game::eNotation::Short); }
  } restore;
  game::NumberNotation::Set(game::eNotation::Scientific);
  // The power is the number of digits less one: 12345 with twelve zeros has 17 digits and gives
  // e16. The last row is 18 + 546 = 564.
  const std::pair<std::string, const char*> cases[] = {
      {"0", "0"},
      {"999", "999"},
      {"9999", "9999"},
      {"10000", "1.000e4"},
      {"12345", "1.234e4"},
      {"999999", "9.999e5"},
      {"1234567", "1.234e6"},
      {"1" + std::string(15, '0'), "1.000e15"},
      {"12345" + std::string(12, '0'), "1.234e16"},
      {"1" + std::string(18, '0'), "1.000e18"},
      {"98765" + std::string(17, '0'), "9.876e21"},
      {"1" + std::string(18 + 3 * 182, '0'), "1.000e564"},
  };
  for (const auto& [digits, shown] : cases) EXPECT_EQ(Common::BigNumberString(BigFloat(digits)), shown) << digits;
  game::NumberNotation::Set(game::eNotation::Short);
  EXPECT_EQ(Common::BigNumberString(BigFloat("12345" + std::string(12, '0'))), "12.34Q");
}

// Hours appear only from 3600 s on and are neither padded nor wrapped into days, so 360000 s reads
// 100:00:00. Below that, 545 s is 9 minutes and 5 seconds, both padded.
TEST(CommonTest, TimeStringPadsMinutesAndSeconds) {
  const std::pair<int, const char*> cases[] = {{0, "00:00"},      {59, "00:59"},       {545, "09:05"},
                                               {600, "10:00"},    {3599, "59:59"},     {3600, "1:00:00"},
                                               {3661, "1:01:01"}, {86399, "23:59:59"}, {360000, "100:00:00"}};
  for (const auto& [seconds, shown] : cases) EXPECT_EQ(Common::TimeString(seconds), shown) << seconds;
}

TEST(CommonTest, SmallHelpers) {
  EXPECT_TRUE(Common::IsFlagTrue(5, 4));
  // 5 has bits 4 and 1 and 6 asks for 4 and 2, so sharing one bit is not enough. Asking for no
  // bits is true.
  EXPECT_FALSE(Common::IsFlagTrue(5, 6));
  EXPECT_TRUE(Common::IsFlagTrue(0, 0));
  EXPECT_EQ(Common::CheckValid_Int(7, 0, 5), 5);
  EXPECT_EQ(Common::CheckValid_Int(-1, 0, 5), 0);
  EXPECT_FLOAT_EQ(Common::CheckValid_Float(0.5f, 1, 2), 1);
  // Only x and y count: 3 and 4 give 5 although the depths differ by 14.
  EXPECT_FLOAT_EQ(Common::Distance({0, 0, 5}, {3, 4, -9}), 5);
  EXPECT_EQ(Common::HexToColor("FF3232"), engine::Color::Rgba8(255, 50, 50, 255));
  EXPECT_EQ(Common::HexToColor("FF323280"), engine::Color::Rgba8(255, 50, 50, 128));
  // Text that is no colour gives opaque black. Six digits mean full alpha, and an eighth pair sets
  // it, 80 being 128.
  EXPECT_EQ(Common::HexToColor("nope"), (engine::Color{0, 0, 0, 1}));
  // The second argument is half the size, so x runs from 1 - 0.5 to 1 + 0.5 and y from 2 - 1 to 2
  // + 1; z is passed through.
  const game::ColliderPoint p = Common::MathColliderPoint({1, 2, 3}, {0.5f, 1, 0});
  EXPECT_EQ(p.LeftUp, (engine::Vec3{0.5f, 3, 3}));
  EXPECT_EQ(p.RightDown, (engine::Vec3{1.5f, 1, 3}));
  // Touching edges overlap; a rectangle wholly to the right does not.
  const game::ColliderPoint area = Common::MathColliderPoint({0, 0, 0}, {1, 1, 0});
  EXPECT_TRUE(area.Overlaps(Common::MathColliderPoint({2, 0, 0}, {1, 1, 0})));
  EXPECT_FALSE(area.Overlaps(Common::MathColliderPoint({3, 0, 0}, {1, 1, 0})));
}

class CommonEngineTest : public testing_support::EngineFixture {};

TEST_F(CommonEngineTest, TimersRunOnceAndDisposeCancels) {
  int ran = 0, cancelled = 0;
  Common::TimerDetached(0.1f, [&] { ++ran; });
  // This timer belongs to its handle, and resetting the handle before the time is up cancels the
  // call. The detached one needs no handle to run.
  engine::ScopedTimer d = Common::Timer(0.1f, [&] { ++cancelled; });
  d.Reset();
  Tick(12);
  EXPECT_EQ(ran, 1);
  EXPECT_EQ(cancelled, 0);
}

TEST_F(CommonEngineTest, GetRandomKeepsTwoDecimalsWithinBounds) {
  for (int i = 0; i < 2000; ++i) {
    const float v = Common::GetRandom(-0.15f, 0.15f, 2);
    ASSERT_GE(v, -0.15f);
    ASSERT_LE(v, 0.15f);
    // A float cannot hold most hundredths exactly, hence the small tolerance around the whole
    // number.
    EXPECT_NEAR(v * 100, std::round(v * 100), 1e-3);
  }
}

}  // namespace
