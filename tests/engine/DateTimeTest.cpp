/*
 * Checks that times survive being written and read as text, that arithmetic keeps their offset,
 * and that clocks stay within the years a text can hold. The clock tests move a VirtualWallClock
 * by hand, so they need no waiting. Text formatting and seeded random draws are tested at the end.
 */
#include <gtest/gtest.h>

#include "engine/core/DateTime.h"
#include "engine/core/Format.h"
#include "engine/core/Random.h"
#include "engine/core/ShiftedWallClock.h"
#include "engine/core/WallClock.h"

namespace {

using engine::DateTime;

TEST(DateTimeTest, RoundTripsWithOffsetsAndSevenFractionDigits) {
  const char* texts[] = {"2026-12-23T08:00:00+09:00", "2026-12-23T08:00:00.1234567-03:30",
                         "2024-02-29T23:59:59.5+00:00", "1999-01-01T00:00:00+14:00"};
  // The written text must match the read one exactly, so the offset and the length of the fraction
  // both have to survive: .5 comes back as .5, not as .5000000, and a whole second gets no
  // fraction.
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
  // Fifteen hours after 09:00 is midnight of the next day at +09:00. In UTC it is still 15:00 on
  // the 23rd, so the date has to come from the local time.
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

// Played at the last second of 9999 in Kiribati, the game wrote "10000-01-01T…" and the
// next start could read neither slot. Every instant is written inside the years a text
// holds, and every text written reads back.
TEST(DateTimeTest, EveryInstantIsWrittenAsATextThatReadsBack) {
  const engine::DateTime lastSecond = *engine::DateTime::ParseIso8601("9999-12-31T23:59:59+14:00");
  const engine::DateTime firstSecond = *engine::DateTime::ParseIso8601("0000-01-01T00:00:00-12:00");
  struct Case {
    const char* name;
    engine::DateTime instant;
    const char* text;
  };
  const Case cases[] = {
      {"the last second", lastSecond, "9999-12-31T23:59:59+14:00"},
      {"five seconds later", lastSecond.AddSeconds(5), "9999-12-31T23:59:59.9999999+14:00"},
      {"a boost's end an hour later", lastSecond.AddSeconds(3600), "9999-12-31T23:59:59.9999999+14:00"},
      {"the latest tick", engine::DateTime(INT64_MAX, 14 * 3600), "9999-12-31T23:59:59.9999999+14:00"},
      {"the first second", firstSecond, "0000-01-01T00:00:00-12:00"},
      {"before it", firstSecond.AddSeconds(-1), "0000-01-01T00:00:00-12:00"},
      {"the earliest tick", engine::DateTime(INT64_MIN, -12 * 3600), "0000-01-01T00:00:00-12:00"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(c.instant.ToIso8601(), c.text);
    const auto back = engine::DateTime::ParseIso8601(c.instant.ToIso8601());
    ASSERT_TRUE(back);
    // ToIso8601 clamps to the writable years, so what reads back equals InTextRange() of the
    // instant, not always the instant itself. For five seconds past the end that is the last tick,
    // .9999999.
    EXPECT_EQ(*back, c.instant.InTextRange());
  }
  // The clocks stop at the end rather than give a time no text holds.
  engine::VirtualWallClock clock(lastSecond);
  clock.Advance(10);
  EXPECT_EQ(clock.Now().ToIso8601(), "9999-12-31T23:59:59.9999999+14:00");
  EXPECT_EQ(clock.Now(), *engine::DateTime::ParseIso8601(clock.Now().ToIso8601()));
}

TEST(DateTimeTest, AShiftedClockStartsAtItsTimeAndKeepsThePaceOfItsClock) {
  auto pace = std::make_unique<engine::VirtualWallClock>(*DateTime::ParseIso8601("2026-12-24T14:00:00+00:00"));
  // Taken before the move: ownership passes to the shifted clock, but the object stays where it
  // is, so the test can still advance it through this reference.
  engine::VirtualWallClock& system = *pace;
  engine::ShiftedWallClock clock(*DateTime::ParseIso8601("2026-12-25T02:30:00+09:00"), std::move(pace));
  // The shift is 3.5 hours: 14:00 UTC is 23:00 at +09:00, and the clock starts at 02:30. Advancing
  // the inner clock by 90.5 seconds then gives 02:31:30.5.
  EXPECT_EQ(clock.Now().ToIso8601(), "2026-12-25T02:30:00+09:00");
  system.Advance(90.5);
  EXPECT_EQ(clock.Now().ToIso8601(), "2026-12-25T02:31:30.5+09:00");
  // The system clock set back a day takes the shifted one back as far.
  system.Advance(-86400);
  EXPECT_EQ(clock.Now().ToIso8601(), "2026-12-24T02:31:30.5+09:00");
  // Started at the last instant a save can hold, it stays there.
  auto pace2 = std::make_unique<engine::VirtualWallClock>(*DateTime::ParseIso8601("2026-12-24T14:00:00+00:00"));
  engine::VirtualWallClock& system2 = *pace2;
  engine::ShiftedWallClock late(*DateTime::ParseIso8601("9999-12-31T23:59:59+00:00"), std::move(pace2));
  system2.Advance(3600);
  EXPECT_EQ(late.Now().ToIso8601(), "9999-12-31T23:59:59.9999999+00:00");
}

TEST(FormatTest, PositionalArguments) {
  EXPECT_EQ(engine::Format("Not ContainsKey : {0}", "Bird1_41"), "Not ContainsKey : Bird1_41");
  EXPECT_EQ(engine::Format("TouchTip({0}) : {1}", 3, true), "TouchTip(3) : 1");
  EXPECT_EQ(engine::Format("{1}{0}{1}", "a", "b"), "bab");
  // Doubled braces give single ones, and {2} has no argument, so it stays in the text as written.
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
    // Drawn only to keep b in step with a: without it the next pair of floats would differ.
    b.Range(0, 10);
    ASSERT_GE(k, 0);
    // Integer ranges leave out their upper end, so 9 is the highest of Range(0, 10); float ranges
    // may reach theirs.
    ASSERT_LT(k, 10);
    sawLow |= k == 0;
    sawHigh |= k == 9;
  }
  EXPECT_TRUE(sawLow && sawHigh);
  EXPECT_EQ(a.Range(5, 5), 5);
}

}  // namespace
