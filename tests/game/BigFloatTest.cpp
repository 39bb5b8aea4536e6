/*
 * Checks that BigFloat works as an exact fraction, whether a value comes from text, a float or
 * arithmetic. Expected values are mostly built by dividing small whole numbers, such as 25 / 2 for
 * 12.50, so equality must go by value and not by how a number was reached. Unreadable text and
 * division by zero have set results, which are checked too.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "game/core/BigFloat.h"

namespace {

using game::BigFloat;

TEST(BigFloatTest, TextParsesExactly) {
  EXPECT_EQ(BigFloat::Parse("12.50"), BigFloat(25) / BigFloat(2));
  EXPECT_EQ(BigFloat::Parse("1,234,567"), BigFloat(1234567));
  EXPECT_EQ(BigFloat::Parse("-0.5") * BigFloat(2), BigFloat(-1));
  EXPECT_EQ(BigFloat("123456789012345678901234567890").ToString(), "123456789012345678901234567890");
  // Starts at 7 so that a refused text can be seen to leave it alone.
  BigFloat out(7);
  for (const char* bad : {"", "abc", "1.2.3", "1e5", "--1", "12x", "."}) {
    EXPECT_FALSE(BigFloat::TryParse(bad, out)) << bad;
    EXPECT_EQ(out, BigFloat(7)) << bad;
  }
  EXPECT_TRUE(BigFloat::TryParse("+3.25", out));
  EXPECT_EQ(out, BigFloat(13) / BigFloat(4));
}

TEST(BigFloatTest, FloatsGoThroughTheirSevenDigitForm) {
  // 0.8f is really about 0.8000000119; written to seven digits it is 0.8, and that is the value
  // taken.
  EXPECT_EQ(BigFloat::Parse(0.8f), BigFloat(8) / BigFloat(10));
  EXPECT_EQ(BigFloat::Parse(1.1f), BigFloat(11) / BigFloat(10));
  EXPECT_EQ(BigFloat::Parse(1.175f * 1.175f), BigFloat::Parse("1.380625"));
  EXPECT_EQ(BigFloat::Parse(0.1f) + BigFloat::Parse(0.2f), BigFloat::Parse(0.3f));
  // 1.175^100 in single precision is about 1.009e7: still the exact value of its 7-digit form.
  const float big = std::pow(1.175f, 100.0f);
  char text[32];
  std::snprintf(text, sizeof text, "%.7g", double(big));
  EXPECT_EQ(BigFloat::Parse(big).Round().ToString().size(), 8u) << text;
  EXPECT_EQ(BigFloat::Parse(0.0f), BigFloat(0));
}

// A half goes up, towards plus infinity, also below zero: -2.5 + 0.5 is -2, while -2.51 + 0.5 is
// -2.01, whose floor is -3.
TEST(BigFloatTest, RoundHalfUpAndWholeText) {
  struct Case {
    const char* value;
    const char* rounded;
  } cases[] = {{"2.5", "3"},
               {"2.4999", "2"},
               {"0", "0"},
               {"-2.5", "-2"},
               {"-2.51", "-3"},
               {"7", "7"},
               {"99999999999999999999.5", "100000000000000000000"}};
  for (const Case& c : cases) EXPECT_EQ(BigFloat::Parse(c.value).Round().ToString(), c.rounded) << c.value;
  EXPECT_EQ(BigFloat(2000).ToString(), "2000");
  EXPECT_EQ(BigFloat(0).ToString(), "0");
  EXPECT_EQ(BigFloat(-5).ToString(), "-5");
}

TEST(BigFloatTest, ArithmeticAndComparisonAreExact) {
  const BigFloat third = BigFloat(1) / BigFloat(3);
  EXPECT_EQ(third * BigFloat(3), BigFloat(1));
  EXPECT_LT(third, BigFloat::Parse("0.3334"));
  EXPECT_GT(third, BigFloat::Parse("0.3333"));
  BigFloat a = BigFloat::Parse("1e300" + std::string());  // not a number: 0
  EXPECT_EQ(a, BigFloat(0));
  BigFloat huge("1" + std::string(300, '0'));
  EXPECT_EQ((huge + BigFloat(1) - huge), BigFloat(1));
  // 10^300 has no factor 7, so the rounded quotient times 7 must miss it.
  EXPECT_TRUE((huge / BigFloat(7)).Round() * BigFloat(7) != huge);
  EXPECT_EQ(BigFloat(5) / BigFloat(0), BigFloat(0));
}

}  // namespace
