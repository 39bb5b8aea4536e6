// The fixed-size form of BigFloat against the wide (GMP) way it falls back to: every
// operation must give the same value and the same text either way, above all where a
// result leaves or re-enters 128 bits.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <random>
#include <string>
#include <vector>

#include "engine/core/Log.h"
#include "game/core/BigFloat.h"

namespace {

using game::BigFloat;

// The fixed form holds up to 2^127 - 1, so these stand on both sides of its edge, and 2^64 times
// 2^63 is the first whole number past it.
const std::string kMax127 = "170141183460469231731687303715884105727";  // 2^127 - 1, the widest fixed
const std::string k2To127 = "170141183460469231731687303715884105728";
const std::string k2To64 = "18446744073709551616";
const std::string k2To63 = "9223372036854775808";

// The guard turns the wide way on for as long as it lives, so it needs a name: an unnamed one
// would end before the text is read. The result is built before the guard goes.
BigFloat Wide(const std::string& text) {
  const BigFloat::WidePathOnly wideOnly;
  return BigFloat(text);
}

// What a value shows of itself: exactly comparable text and the readings the game uses.
struct Reading {
  std::string text, rounded;
  bool whole;
  int sign;
  double asDouble;
};
Reading Read(const BigFloat& v) { return {v.ToString(), v.Round().ToString(), v.IsWhole(), v.Sign(), v.ToDouble()}; }

// Compares a value with its twin made the wide way. The fast one is read with the guard off, the
// wide one with it on, and the equality and ToChars checks after that run with it off again.
void ExpectSameReading(const BigFloat& fast, const BigFloat& wide, const std::string& what) {
  const Reading f = Read(fast);
  Reading w;
  {
    const BigFloat::WidePathOnly wideOnly;
    w = Read(wide);
  }
  EXPECT_TRUE(fast == wide) << what << ": " << f.text << " vs " << w.text;
  EXPECT_EQ(f.text, w.text) << what;
  EXPECT_EQ(f.rounded, w.rounded) << what;
  EXPECT_EQ(f.whole, w.whole) << what;
  EXPECT_EQ(f.sign, w.sign) << what;
  EXPECT_EQ(f.asDouble, w.asDouble) << what;
  char chars[8];
  // ToChars returns the length of the whole text, even past the buffer: 123456789012 gives 12 and
  // fills 8 characters, 12.5 gives 4 and fills 4. The end of what was written is worked out from
  // that, not from a closing zero.
  EXPECT_EQ(fast.ToChars(chars, sizeof chars), f.text.size()) << what;
  EXPECT_EQ(std::string(chars, std::min(sizeof chars, f.text.size())), f.text.substr(0, sizeof chars)) << what;
}

enum class Op { Add, Subtract, Multiply, Divide };
BigFloat Apply(Op op, const BigFloat& a, const BigFloat& b) {
  switch (op) {
    case Op::Add: return a + b;
    case Op::Subtract: return a - b;
    case Op::Multiply: return a * b;
    case Op::Divide: return a / b;
  }
  return {};
}
const char* Name(Op op) { return op == Op::Add ? "+" : op == Op::Subtract ? "-" : op == Op::Multiply ? "*" : "/"; }

// The operands are already built, so the guard covers the operation alone.
BigFloat ApplyWide(Op op, const BigFloat& a, const BigFloat& b) {
  const BigFloat::WidePathOnly wideOnly;
  return Apply(op, a, b);
}

TEST(BigFloatWidePathTest, OperationsAtTheEdgeOfTheFixedFormMatchTheWideWay) {
  struct Case {
    std::string a;
    Op op;
    std::string b;
    std::string exact;  // the result's text where it is worth spelling out
  } cases[] = {
      {kMax127, Op::Add, "1", k2To127},  // leaves the fixed form by one
      {"-" + kMax127, Op::Subtract, "1", "-" + k2To127},
      {"-" + kMax127, Op::Add, kMax127, "0"},
      {k2To127, Op::Subtract, "1", kMax127},  // and comes back
      {k2To127, Op::Divide, "2", "85070591730234615865843651857942052864"},
      {k2To64, Op::Multiply, k2To63, k2To127},  // a product just too wide
      {k2To64, Op::Multiply, "-" + k2To63, "-" + k2To127},
      {k2To63, Op::Multiply, k2To63, "85070591730234615865843651857942052864"},
      {kMax127, Op::Multiply, kMax127, ""},
      {kMax127, Op::Multiply, "1." + std::string(20, '0') + "1", ""},
      {"0." + std::string(37, '0') + "1", Op::Multiply, "10", "0." + std::string(30, '0')},  // 30 places
      {"0." + std::string(37, '0') + "1", Op::Divide, "10", ""},                             // a denominator of 10^39
      {kMax127, Op::Divide, kMax127, "1"},
      {"1", Op::Divide, kMax127, ""},
      {"1", Op::Divide, k2To127, ""},
      {"3", Op::Divide, k2To127, ""},
      {"42535295865117307932921825928971026431.75", Op::Add, "42535295865117307932921825928971026431.75",
       "85070591730234615865843651857942052863.5"},
      {"0.5", Op::Add, "0.5", "1"},
      {"1.1", Op::Multiply, "1.7", "1.87"},
      {"-2.5", Op::Multiply, "0.4", "-1"},
      {"99999999999999999999999999999999999.5", Op::Add, "0.5", "100000000000000000000000000000000000"},
      {"99999999999999999999999999999999999.5", Op::Multiply, "10", "999999999999999999999999999999999995"},
      {"12345678901234567890.123", Op::Multiply, "98765432109876543210.987", ""},
      {"0", Op::Multiply, k2To127, "0"},
      {"0", Op::Divide, "-7", "0"},
      {"-0.75", Op::Subtract, "-0.25", "-0.5"},
      {"5", Op::Divide, "0", "0"},
      {k2To127, Op::Divide, "0", "0"},
  };
  for (const Case& c : cases) {
    const std::string what = c.a + " " + Name(c.op) + " " + c.b;
    const BigFloat fast = Apply(c.op, BigFloat(c.a), BigFloat(c.b));
    const BigFloat wide = ApplyWide(c.op, Wide(c.a), Wide(c.b));
    ExpectSameReading(fast, wide, what);
    // An empty exact leaves the case to the comparison of the two ways. Text stops at 30 decimals,
    // which is why 10^-38 times 10 is expected as a zero with thirty places though the value is
    // not 0.
    if (!c.exact.empty()) {
      EXPECT_EQ(fast.ToString(), c.exact) << what;
    }
    // A value that fits is held fixed whichever way it was reached.
    EXPECT_EQ(fast.IsFixed(), Apply(c.op, Wide(c.a), Wide(c.b)).IsFixed()) << what;
  }
  // (2^127 - 1) / 4 twice: the numerators' sum overflows on the way, the reduced sum fits.
  EXPECT_TRUE((BigFloat(kMax127) / BigFloat(4) + BigFloat(kMax127) / BigFloat(4)).IsFixed());
  // IsFixed tells apart forms that read the same, so a value left wide without need fails here
  // though its text is right.
  EXPECT_TRUE(BigFloat(kMax127).IsFixed());
  EXPECT_FALSE(BigFloat(k2To127).IsFixed());
  EXPECT_TRUE((BigFloat(k2To127) - BigFloat(1)).IsFixed());
}

// The short display reads only the first characters of the text; they are worked out
// without writing the rest, and must be the rest's first characters all the same.
TEST(BigFloatWidePathTest, TheHeadOfTheTextIsTheStartOfTheWholeText) {
  std::vector<std::string> values;
  std::string power = "1";
  // For three digits this adds 100, 999 and 101; for one digit 1, 9 and 1. At 39 digits 10^38
  // still fits 127 bits, while 39 nines do not.
  for (int digits = 1; digits <= 39; ++digits, power += '0') {
    values.push_back(power);
    values.push_back(std::string(size_t(digits), '9'));
    values.push_back(power.substr(0, power.size() - 1) + "1");
  }
  BigFloat two(1);
  // Here two is 2^bits, from 1 up to 2^126; the first round adds 1 and 0, the only zero in the
  // list.
  for (int bits = 0; bits < 127; ++bits, two = two * BigFloat(2)) {
    values.push_back(two.ToString());
    values.push_back((two - BigFloat(1)).ToString());
  }
  // A set seed, so a failure comes back on the next run.
  std::mt19937_64 random(7);
  for (int i = 0; i < 2000; ++i) {
    // No leading zero, as the text read in must be the text printed; at most 38 digits keeps the
    // number below 2^127.
    std::string digits(1, char('1' + random() % 9));
    const size_t length = 1 + random() % 38;
    while (digits.size() < length) digits += char('0' + random() % 10);
    values.push_back(digits);
  }
  // Each is tried with a minus too, save 0, which prints without a sign and would not match the
  // text -0.
  for (const std::string& digits : values)
    for (const std::string& text : {digits, digits == "0" ? digits : "-" + digits}) {
      const BigFloat value(text);
      // Capacity 0 must still return the full length; ASSERT stops at the first mismatch instead
      // of repeating it for thousands of values.
      for (size_t capacity = 0; capacity <= 8; ++capacity) {
        char head[8] = {};
        ASSERT_EQ(value.ToChars(head, capacity), text.size()) << text;
        ASSERT_EQ(std::string(head, std::min(capacity, text.size())), text.substr(0, capacity)) << text;
      }
    }
}

TEST(BigFloatWidePathTest, DivisionByZeroGivesZeroAndLogsEitherWay) {
  engine::LogCapture capture;
  EXPECT_EQ(BigFloat(5) / BigFloat(0), BigFloat(0));
  EXPECT_EQ(BigFloat(k2To127) / BigFloat::Parse("0.000"), BigFloat(0));
  EXPECT_EQ(ApplyWide(Op::Divide, Wide("5"), Wide("0")), BigFloat(0));
  // One wide numerator over a zero written with decimals, one plain case and one done the wide
  // way: three divisions, three messages.
  EXPECT_EQ(capture.CountContaining("BigFloat: division by zero gives 0"), 3);
}

// 1 + 10^-37 still fits the fixed form with a denominator of 10^37; 1 + 10^-41 does not, as 10^41
// is past 2^127. A double could tell neither from 1.
TEST(BigFloatWidePathTest, ComparisonsAcrossTheEdgeAreExact) {
  const std::vector<std::string> values = {"-" + k2To127,
                                           "-" + kMax127,
                                           "-1",
                                           "-1." + std::string(30, '0') + "1",
                                           "0",
                                           "1",
                                           "1." + std::string(36, '0') + "1",
                                           "1." + std::string(40, '0') + "1",
                                           kMax127,
                                           k2To127,
                                           "0." + std::string(36, '3')};
  for (const std::string& a : values)
    for (const std::string& b : values) {
      const BigFloat fa(a), fb(b), wa = Wide(a), wb = Wide(b);
      // Declared outside the block so that the guard ends before the fast comparisons.
      bool wideLess, wideEqual;
      {
        const BigFloat::WidePathOnly wideOnly;
        wideLess = wa < wb;
        wideEqual = wa == wb;
      }
      EXPECT_EQ(fa < fb, wideLess) << a << " < " << b;
      EXPECT_EQ(fa == fb, wideEqual) << a << " == " << b;
      // A value made the wide way must also compare right against one made the fast way.
      EXPECT_EQ(fa < wb, wideLess) << a << " < " << b << " (wide right)";
    }
}

TEST(BigFloatWidePathTest, TextAndFloatsParseAsTheWideWayParsesThem) {
  const std::vector<std::string> texts = {"",
                                          "abc",
                                          ".",
                                          "-",
                                          "1.2.3",
                                          "1e5",
                                          "12x",
                                          "--1",
                                          ",,,",
                                          "1,234,567.25",
                                          "-0",
                                          "+.5",
                                          "-.000",
                                          std::string(60, '0') + "7",
                                          "1." + std::string(50, '0'),
                                          kMax127,
                                          "-" + kMax127,
                                          k2To127,
                                          "-" + k2To127,
                                          "0." + std::string(38, '0') + "1",
                                          std::string(200, '9'),
                                          std::string(130, '0') + "x"};
  for (const std::string& text : texts) {
    // Both start at 42: after a refused text the two are still compared, and would differ if one
    // way had written to its target.
    BigFloat fast(42), wide(42);
    const bool fastOk = BigFloat::TryParse(text, fast);
    bool wideOk;
    {
      const BigFloat::WidePathOnly wideOnly;
      wideOk = BigFloat::TryParse(text, wide);
    }
    EXPECT_EQ(fastOk, wideOk) << text;
    ExpectSameReading(fast, wide, text);
  }
  const float floats[] = {0.8f,
                          1.1f,
                          1.175f * 1.175f,
                          std::pow(1.175f, 100.0f),
                          1e-45f,
                          1e-30f,
                          3.4e38f,
                          -2.5e-7f,
                          123456789.0f,
                          0.0f,
                          std::numeric_limits<float>::infinity(),
                          std::numeric_limits<float>::quiet_NaN()};
  // In a failure message 1e-45f and 1e-30f both read 0.000000, since to_string gives six decimals.
  for (float f : floats) {
    BigFloat wide;
    {
      const BigFloat::WidePathOnly wideOnly;
      wide = BigFloat::Parse(f);
    }
    ExpectSameReading(BigFloat::Parse(f), wide, std::to_string(f));
  }
}

// Random chains of operations on amounts around the edges of 64 and 128 bits, done the
// fixed way and the wide way side by side.
TEST(BigFloatWidePathTest, RandomChainsGiveTheSameResultsBothWays) {
  std::mt19937_64 random(20261223);
  // The first digit is never 0, so the number has exactly count digits and is not zero.
  const auto digits = [&](int count) {
    std::string s(1, char('1' + random() % 9));
    for (int i = 1; i < count; ++i) s += char('0' + random() % 10);
    return s;
  };
  // Six kinds of text: a small whole number from -1000 to 1000, a whole one of up to 45 digits
  // where 2^127 has 39, a decimal, an edge value, a small fraction, and one of 18 to 21 digits,
  // around 2^63 and 2^64 with 19 and 20. Only the first kind can be 0.
  const auto operand = [&]() -> std::string {
    switch (random() % 6) {
      case 0: return std::to_string(int(random() % 2001) - 1000);
      case 1: return (random() % 2 ? "-" : "") + digits(1 + int(random() % 45));
      case 2: return digits(1 + int(random() % 20)) + "." + digits(1 + int(random() % 20));
      case 3: return random() % 2 ? kMax127 : k2To64;
      case 4: return "0." + std::string(random() % 30, '0') + digits(1 + int(random() % 10));
      default: return (random() % 2 ? "-" : "") + digits(18 + int(random() % 4));
    }
  };
  int cases = 0;
  for (int chain = 0; chain < 400; ++chain) {
    const std::string start = operand();
    BigFloat fast(start), wide = Wide(start);
    std::string what = start;
    for (int step = 0; step < 8; ++step, ++cases) {
      const std::string text = operand();
      // Needs Op to stay four values counted from 0.
      const Op op = Op(random() % 4);
      // Division by zero has its own test; the skipped step still counts in cases, since continue
      // runs the loop's increments.
      if (op == Op::Divide && BigFloat(text).Sign() == 0) continue;
      what += std::string(" ") + Name(op) + " " + text;
      const BigFloat fastOperand(text), wideOperand = Wide(text);
      // Results feed the next step, so a slip in one can show in later ones; the text in what
      // keeps the chain so far, enough to redo it by hand.
      fast = Apply(op, fast, fastOperand);
      wide = ApplyWide(op, wide, wideOperand);
      ExpectSameReading(fast, wide, what);
      bool wideLess;
      {
        const BigFloat::WidePathOnly wideOnly;
        wideLess = wide < wideOperand;
      }
      EXPECT_EQ(fast < fastOperand, wideLess) << what;
      if (HasFailure()) return;
      // Keep the chain short of the thousand-digit monsters repeated products make.
      if (fast.ToString().size() > 120) break;
    }
  }
  // 400 chains of 8 steps make at most 3200; this fails if the length break cuts so many short
  // that little is tested.
  EXPECT_GT(cases, 2500);
}

}  // namespace
