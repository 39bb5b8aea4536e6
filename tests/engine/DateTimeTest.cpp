#include <gtest/gtest.h>

#include "engine/core/DateTime.h"
#include "engine/core/Format.h"
#include "engine/core/Random.h"

namespace {

using engine::DateTime;

TEST(DateTimeTest, RoundTripsWithOffsetsAndSevenFractionDigits) {
  const char* texts[] = {"2026-12-23T08:00:00+09:00", "2026-12-23T08:00:00.1234567-03:30",
                         "2024-02-29T23:59:59.5+00:00", "1999-01-01T00:00:00+14:00"};
  for (const char* t : texts) {
    const auto d = DateTime::ParseIso8601(t);
    ASSERT_TRUE(d) << t;
    EXPECT_EQ(d->ToIso8601(), t);
  }
  const auto z = DateTime::ParseIso8601("2026-12-23T00:00:00Z");
  const auto tokyo = DateTime::ParseIso8601("2026-12-23T09:00:00+09:00");
  ASSERT_TRUE(z && tokyo);
  EXPECT_EQ(z->UtcTicks(), tokyo->UtcTicks());
  EXPECT_DOUBLE_EQ(tokyo->AddSeconds(3600).SecondsSince(*tokyo), 3600);
  EXPECT_EQ(tokyo->AddSeconds(15 * 3600).ToIso8601(), "2026-12-24T00:00:00+09:00");
}

TEST(DateTimeTest, RejectsWhatIsNotADateTime) {
  const char* bad[] = {"",
                       "2026-13-01T00:00:00Z",
                       "2026-02-30T00:00:00Z",
                       "2025-02-29T00:00:00Z",
                       "2026-12-23 25:00:00Z",
                       "2026-12-23T08:00:00+0900",
                       "2026-12-23T08:00:00.Z",
                       "2026-12-23T08:00:00Zjunk",
                       "tomorrow"};
  for (const char* t : bad) EXPECT_FALSE(DateTime::ParseIso8601(t)) << t;
}

TEST(FormatTest, PositionalArguments) {
  EXPECT_EQ(engine::Format("Not ContainsKey : {0}", "Bird1_41"), "Not ContainsKey : Bird1_41");
  EXPECT_EQ(engine::Format("TouchTip({0}) : {1}", 3, true), "TouchTip(3) : 1");
  EXPECT_EQ(engine::Format("{1}{0}{1}", "a", "b"), "bab");
  EXPECT_EQ(engine::Format("{{0}} {2}", "x"), "{0} {2}");
}

TEST(RandomTest, SeededDrawsRepeatAndRangesHoldTheirEnds) {
  engine::Random a(7), b(7);
  bool sawLow = false, sawHigh = false;
  for (int i = 0; i < 20000; ++i) {
    const float v = a.Range(-0.15f, 0.15f);
    EXPECT_EQ(v, b.Range(-0.15f, 0.15f));
    ASSERT_GE(v, -0.15f);
    ASSERT_LE(v, 0.15f);
    const int k = a.Range(0, 10);
    b.Range(0, 10);
    ASSERT_GE(k, 0);
    ASSERT_LT(k, 10);
    sawLow |= k == 0;
    sawHigh |= k == 9;
  }
  EXPECT_TRUE(sawLow && sawHigh);
  EXPECT_EQ(a.Range(5, 5), 5);
}

}  // namespace
