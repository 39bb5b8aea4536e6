#include "game/core/FixedRational.h"

#include <cmath>
#include <cstdint>
#include <utility>

namespace game {
namespace {

constexpr UInt128 kMaxMagnitude = UInt128(FixedRational::kMax);
constexpr uint64_t kTen19 = 10000000000000000000ull;
// 10^38 is the largest power of ten below 2^127.
constexpr int kMaxPowerOfTen = 38;

UInt128 PowerOfTen(int power) {
  UInt128 p = 1;
  for (int i = 0; i < power; ++i) p *= 10;
  return p;
}

int TrailingZeros(UInt128 x) {
  const auto low = static_cast<uint64_t>(x);
  return low ? __builtin_ctzll(low) : 64 + __builtin_ctzll(static_cast<uint64_t>(x >> 64));
}

bool Fits64(UInt128 x) { return (x >> 64) == 0; }

// (high:low) / d with high < d, so that the quotient fits in 64 bits: one hardware divide
// where there is one, where the general 128-bit division of the runtime library is a call
// with many more steps.
uint64_t DivideNarrow(uint64_t high, uint64_t low, uint64_t d, uint64_t& remainder) {
#if defined(__x86_64__)
  uint64_t quotient;
  __asm__("divq %4" : "=a"(quotient), "=d"(remainder) : "a"(low), "d"(high), "rm"(d));
  return quotient;
#else
  const UInt128 n = (UInt128(high) << 64) | low;
  remainder = static_cast<uint64_t>(n % d);
  return static_cast<uint64_t>(n / d);
#endif
}

// n / d and n % d for a divisor that fits in 64 bits.
UInt128 DivideBy64(UInt128 n, uint64_t d, uint64_t& remainder) {
  const auto high = static_cast<uint64_t>(n >> 64), low = static_cast<uint64_t>(n);
  if (high == 0) {
    remainder = low % d;
    return low / d;
  }
  const uint64_t quotientHigh = high / d;
  const uint64_t quotientLow = DivideNarrow(high % d, low, d, remainder);
  return (UInt128(quotientHigh) << 64) | quotientLow;
}

UInt128 Quotient(UInt128 n, UInt128 d) {
  if (!Fits64(d)) return n / d;
  uint64_t remainder;
  return DivideBy64(n, static_cast<uint64_t>(d), remainder);
}

UInt128 Remainder(UInt128 n, UInt128 d) {
  if (!Fits64(d)) return n % d;
  uint64_t remainder;
  DivideBy64(n, static_cast<uint64_t>(d), remainder);
  return remainder;
}

uint64_t Gcd64(uint64_t a, uint64_t b) {
  if (a == 0) return b;
  if (b == 0) return a;
  const int shift = __builtin_ctzll(a | b);
  a >>= __builtin_ctzll(a);
  do {
    b >>= __builtin_ctzll(b);
    if (a > b) std::swap(a, b);
    b -= a;
  } while (b != 0);
  return a << shift;
}

Int128 Signed(bool negative, UInt128 magnitude) {
  return negative ? -static_cast<Int128>(magnitude) : static_cast<Int128>(magnitude);
}

// a + b within ±kMax.
bool AddChecked(Int128 a, Int128 b, Int128& out) {
  if (a > 0 && b > FixedRational::kMax - a) return false;
  if (a < 0 && b < -FixedRational::kMax - a) return false;
  out = a + b;
  return true;
}

// a * b (b positive) within ±kMax.
bool MultiplyChecked(Int128 a, UInt128 b, Int128& out) {
  UInt128 m;
  if (__builtin_mul_overflow(a < 0 ? UInt128(-a) : UInt128(a), b, &m) || m > kMaxMagnitude) return false;
  out = Signed(a < 0, m);
  return true;
}

constexpr uint64_t kPowersOfTen[] = {1ull,
                                     10ull,
                                     100ull,
                                     1000ull,
                                     10000ull,
                                     100000ull,
                                     1000000ull,
                                     10000000ull,
                                     100000000ull,
                                     1000000000ull,
                                     10000000000ull,
                                     100000000000ull,
                                     1000000000000ull,
                                     10000000000000ull,
                                     100000000000000ull,
                                     1000000000000000ull,
                                     10000000000000000ull,
                                     100000000000000000ull,
                                     1000000000000000000ull,
                                     kTen19};

size_t DigitCount(uint64_t v) {
  size_t n = 1;
  while (n < 20 && v >= kPowersOfTen[n]) ++n;
  return n;
}

// Writes exactly count digits of v (zero-padded) ending before end, two at a time.
void WriteDigits(uint64_t v, char* end, size_t count) {
  static constexpr char kPairs[] =
      "00010203040506070809101112131415161718192021222324252627282930313233343536373839"
      "40414243444546474849505152535455565758596061626364656667686970717273747576777879"
      "8081828384858687888990919293949596979899";
  while (count >= 2) {
    const auto pair = static_cast<size_t>(v % 100) * 2;
    v /= 100;
    *--end = kPairs[pair + 1];
    *--end = kPairs[pair];
    count -= 2;
  }
  if (count == 1) *--end = char('0' + v % 10);
}

}  // namespace

UInt128 FixedRational::Gcd(UInt128 a, UInt128 b) {
  if (a == 0) return b;
  if (b == 0) return a;
  if (a == 1 || b == 1) return 1;
  // One step of Euclid brings a wide number down to the width of a narrow one.
  if (Fits64(b) && !Fits64(a)) a = Remainder(a, b);
  if (Fits64(a) && !Fits64(b)) b = Remainder(b, a);
  if (Fits64(a) && Fits64(b)) return Gcd64(static_cast<uint64_t>(a), static_cast<uint64_t>(b));
  const int shift = TrailingZeros(a | b);
  a >>= TrailingZeros(a);
  do {
    b >>= TrailingZeros(b);
    if (a > b) std::swap(a, b);
    b -= a;
  } while (b != 0);
  return a << shift;
}

bool FixedRational::FromParts(bool negative, UInt128 magnitude, UInt128 denominator, FixedRational& out) {
  if (magnitude == 0) {
    out = {0, 1};
    return true;
  }
  if (denominator != 1) {
    const UInt128 g = Gcd(magnitude, denominator);
    magnitude = Quotient(magnitude, g);
    denominator = Quotient(denominator, g);
  }
  if (magnitude > kMaxMagnitude || denominator > kMaxMagnitude) return false;
  out = {Signed(negative, magnitude), static_cast<Int128>(denominator)};
  return true;
}

bool FixedRational::Add(const FixedRational& a, const FixedRational& b, FixedRational& out) {
  if (a.den == b.den) {
    Int128 sum;
    if (!AddChecked(a.num, b.num, sum)) return false;
    if (a.den == 1) {
      out = {sum, 1};
      return true;
    }
    return FromParts(sum < 0, sum < 0 ? UInt128(-sum) : UInt128(sum), UInt128(a.den), out);
  }
  if (a.den == 1 || b.den == 1) {
    // A whole number and a fraction: w + n/d = (w d + n) / d, in lowest terms already.
    const FixedRational& whole = a.den == 1 ? a : b;
    const FixedRational& fraction = a.den == 1 ? b : a;
    Int128 t;
    if (!MultiplyChecked(whole.num, UInt128(fraction.den), t) || !AddChecked(t, fraction.num, t)) return false;
    out = {t, fraction.den};
    return true;
  }
  // Two fractions: over the least common denominator, then only the common factor g of
  // both denominators can divide the sum.
  const UInt128 g = Gcd(UInt128(a.den), UInt128(b.den));
  const UInt128 aRest = Quotient(UInt128(a.den), g), bRest = Quotient(UInt128(b.den), g);
  Int128 left, right, t;
  if (!MultiplyChecked(a.num, bRest, left) || !MultiplyChecked(b.num, aRest, right) || !AddChecked(left, right, t))
    return false;
  if (t == 0) {
    out = {0, 1};
    return true;
  }
  const UInt128 g2 = g == 1 ? 1 : Gcd(t < 0 ? UInt128(-t) : UInt128(t), g);
  UInt128 den;
  if (__builtin_mul_overflow(aRest, Quotient(UInt128(b.den), g2), &den) || den > kMaxMagnitude) return false;
  out = {Signed(t < 0, Quotient(t < 0 ? UInt128(-t) : UInt128(t), g2)), static_cast<Int128>(den)};
  return true;
}

bool FixedRational::Multiply(const FixedRational& a, const FixedRational& b, FixedRational& out) {
  if (a.num == 0 || b.num == 0) {
    out = {0, 1};
    return true;
  }
  // Cross-cancel first: with both inputs in lowest terms the product then is too, and it
  // overflows only when the reduced result itself does not fit.
  UInt128 an = a.Magnitude(), bn = b.Magnitude(), ad = UInt128(a.den), bd = UInt128(b.den);
  if (bd != 1) {
    if (const UInt128 g = Gcd(an, bd); g != 1) {
      an = Quotient(an, g);
      bd = Quotient(bd, g);
    }
  }
  if (ad != 1) {
    if (const UInt128 g = Gcd(bn, ad); g != 1) {
      bn = Quotient(bn, g);
      ad = Quotient(ad, g);
    }
  }
  UInt128 n, d;
  if (__builtin_mul_overflow(an, bn, &n) || n > kMaxMagnitude) return false;
  if (__builtin_mul_overflow(ad, bd, &d) || d > kMaxMagnitude) return false;
  out = {Signed((a.num < 0) != (b.num < 0), n), static_cast<Int128>(d)};
  return true;
}

bool FixedRational::Divide(const FixedRational& a, const FixedRational& b, FixedRational& out) {
  const FixedRational reciprocal{b.num < 0 ? -b.den : b.den, static_cast<Int128>(b.Magnitude())};
  return Multiply(a, reciprocal, out);
}

bool FixedRational::Compare(const FixedRational& a, const FixedRational& b, int& order) {
  if (a.den == b.den) {
    order = a.num < b.num ? -1 : a.num > b.num ? 1 : 0;
    return true;
  }
  const int sa = a.Sign(), sb = b.Sign();
  if (sa != sb || sa == 0) {
    order = sa < sb ? -1 : sa > sb ? 1 : 0;
    return true;
  }
  UInt128 left, right;
  if (__builtin_mul_overflow(a.Magnitude(), UInt128(b.den), &left) ||
      __builtin_mul_overflow(b.Magnitude(), UInt128(a.den), &right))
    return false;
  order = left < right ? -1 : left > right ? 1 : 0;
  if (sa < 0) order = -order;
  return true;
}

FixedRational FixedRational::Round() const {
  if (den == 1) return *this;
  // floor(x) and the remainder r of x - floor(x) = r / den; up when r / den >= 1/2.
  const UInt128 d = UInt128(den);
  const UInt128 m = Magnitude();
  UInt128 floorMagnitude, r;
  if (Fits64(d)) {
    uint64_t remainder;
    floorMagnitude = DivideBy64(m, static_cast<uint64_t>(d), remainder);
    r = remainder;
  } else {
    floorMagnitude = m / d;
    r = m - floorMagnitude * d;
  }
  if (num < 0) {
    floorMagnitude += 1;  // r != 0: the value is in lowest terms with den > 1
    r = d - r;
  }
  const bool up = r >= d - r;
  Int128 whole = Signed(num < 0, floorMagnitude);
  if (up) ++whole;
  return {whole, 1};
}

namespace {

// 10^n for n up to 38, in 128 bits.
UInt128 PowerOfTen128(size_t n) {
  static const auto kTable = [] {
    struct Table {
      UInt128 p[kMaxPowerOfTen + 1];
    } t{};
    for (int i = 0; i <= kMaxPowerOfTen; ++i) t.p[i] = PowerOfTen(i);
    return t;
  }();
  return kTable.p[n];
}

size_t DigitCount128(UInt128 m) {
  if (Fits64(m)) return DigitCount(static_cast<uint64_t>(m));
  // From the bit length: log10(2) is about 1233 / 4096; the estimate is exact or one short.
  const int bits = 128 - __builtin_clzll(static_cast<uint64_t>(m >> 64));
  size_t n = (size_t(bits) * 1233) >> 12;
  if (m >= PowerOfTen128(n)) ++n;
  return n;
}

// The first `count` digits of m (count below its length, at most 19): m / 10^(length -
// count), estimated in floating point and then set exact by two products.
uint64_t LeadingDigits(UInt128 m, size_t length, size_t count) {
  const size_t dropped = length - count;
  static const auto kReciprocals = [] {
    struct Table {
      double r[kMaxPowerOfTen + 1];
    } t{};
    for (int i = 0; i <= kMaxPowerOfTen; ++i) t.r[i] = 1.0 / std::pow(10.0, i);
    return t;
  }();
  const UInt128 scale = PowerOfTen128(dropped);
  const double approx =
      (double(static_cast<uint64_t>(m >> 64)) * 18446744073709551616.0 + double(static_cast<uint64_t>(m))) *
      kReciprocals.r[dropped];
  auto head = static_cast<uint64_t>(approx);
  while (head > 0 && UInt128(head) * scale > m) --head;
  while (UInt128(head + 1) * scale <= m) ++head;
  return head;
}

}  // namespace

size_t FixedRational::WholeDigits(char* out, size_t capacity) const {
  const UInt128 m = Magnitude();
  const size_t sign = num < 0 ? 1 : 0, digits = DigitCount128(m), length = sign + digits;
  if (capacity < length && capacity < 20) {
    // Only the head is asked for (the short display needs four characters): no division.
    if (capacity == 0) return length;
    if (sign) out[0] = '-';
    const size_t count = capacity - sign;
    if (count > 0) WriteDigits(LeadingDigits(m, digits, count), out + capacity, count);
    return length;
  }
  char text[48] = {};
  if (sign) text[0] = '-';
  if (Fits64(m)) {
    WriteDigits(static_cast<uint64_t>(m), text + length, digits);
  } else {
    // At most 39 digits: the high part (below 2^64) and the low 19.
    uint64_t low;
    const auto high = static_cast<uint64_t>(DivideBy64(m, kTen19, low));
    WriteDigits(high, text + length - 19, digits - 19);
    WriteDigits(low, text + length, 19);
  }
  const size_t written = length < capacity ? length : capacity;
  for (size_t i = 0; i < written; ++i) out[i] = text[i];
  return length;
}

FixedRational::Parsed FixedRational::ParseDecimal(std::string_view text, bool allowExponent, FixedRational& out) {
  // Commas go first, as the arbitrary-precision parse takes them out.
  char cleaned[128];
  size_t size = 0;
  for (char c : text) {
    if (c == ',') continue;
    if (size == sizeof cleaned) return Parsed::Wider;
    cleaned[size++] = c;
  }
  size_t i = 0;
  bool negative = false, point = false, any = false, wide = false;
  long fractionDigits = 0, exponent = 0;
  UInt128 mantissa = 0;
  if (i < size && (cleaned[i] == '-' || cleaned[i] == '+')) negative = cleaned[i++] == '-';
  for (; i < size; ++i) {
    const char c = cleaned[i];
    if (c >= '0' && c <= '9') {
      any = true;
      if (point) ++fractionDigits;
      wide = wide || __builtin_mul_overflow(mantissa, 10u, &mantissa) ||
             __builtin_add_overflow(mantissa, UInt128(c - '0'), &mantissa);
    } else if (c == '.' && !point) {
      point = true;
    } else {
      break;
    }
  }
  if (!any) return Parsed::NotANumber;
  if (i < size && allowExponent && (cleaned[i] == 'e' || cleaned[i] == 'E')) {
    ++i;
    bool expNegative = false;
    if (i < size && (cleaned[i] == '-' || cleaned[i] == '+')) expNegative = cleaned[i++] == '-';
    bool expAny = false;
    for (; i < size && cleaned[i] >= '0' && cleaned[i] <= '9'; ++i) {
      exponent = exponent * 10 + (cleaned[i] - '0');
      expAny = true;
      if (exponent > 100000) return Parsed::NotANumber;
    }
    if (!expAny) return Parsed::NotANumber;
    if (expNegative) exponent = -exponent;
  }
  if (i != size) return Parsed::NotANumber;
  if (wide) return Parsed::Wider;
  if (mantissa == 0) {
    out = {0, 1};
    return Parsed::Fits;
  }
  const long power = exponent - fractionDigits;
  if (power > kMaxPowerOfTen || power < -kMaxPowerOfTen) return Parsed::Wider;
  UInt128 magnitude = mantissa, denominator = 1;
  if (power >= 0) {
    if (__builtin_mul_overflow(magnitude, PowerOfTen(int(power)), &magnitude)) return Parsed::Wider;
  } else {
    denominator = PowerOfTen(int(-power));
  }
  return FromParts(negative, magnitude, denominator, out) ? Parsed::Fits : Parsed::Wider;
}

}  // namespace game
