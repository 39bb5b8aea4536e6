#pragma once
// The fixed-size form of BigFloat: numerator and denominator in 128-bit integers, in
// lowest terms, denominator positive. Every operation either gives the exact result in
// that form or reports that the result does not fit (and BigFloat takes the arbitrary-
// precision path), so it never rounds and never allocates.
#include <cstddef>
#include <string_view>

namespace game {

__extension__ typedef __int128 Int128;
__extension__ typedef unsigned __int128 UInt128;

struct FixedRational {
  // Both parts stay within ±(2^127 - 1): the most negative value is left out, so that
  // every magnitude and every negation fits.
  static constexpr Int128 kMax = Int128(~UInt128(0) >> 1);

  Int128 num = 0;
  Int128 den = 1;

  static FixedRational Whole(long long value) { return {value, 1}; }

  // Exact results, or false when the result does not fit (out is then unspecified).
  static bool Add(const FixedRational& a, const FixedRational& b, FixedRational& out);
  static bool Multiply(const FixedRational& a, const FixedRational& b, FixedRational& out);
  // b must not be zero.
  static bool Divide(const FixedRational& a, const FixedRational& b, FixedRational& out);
  // -1, 0 or 1; false when the cross products do not fit.
  static bool Compare(const FixedRational& a, const FixedRational& b, int& order);
  // Half up, to a whole number: always fits.
  FixedRational Round() const;

  // Builds num / den from magnitudes, reducing; false when it does not fit.
  static bool FromParts(bool negative, UInt128 magnitude, UInt128 denominator, FixedRational& out);

  FixedRational Negated() const { return {-num, den}; }
  bool IsWhole() const { return den == 1; }
  int Sign() const { return num > 0 ? 1 : num < 0 ? -1 : 0; }
  UInt128 Magnitude() const { return num < 0 ? UInt128(-num) : UInt128(num); }
  bool operator==(const FixedRational& o) const { return num == o.num && den == o.den; }

  // The plain decimal digits of the numerator with a leading minus: the first
  // min(length, capacity) characters into out (no terminator); returns the whole length
  // (at most 40).
  size_t WholeDigits(char* out, size_t capacity) const;

  // BigFloat's decimal text: optional sign, digits with at most one point, commas
  // ignored; with allowExponent also the "e±N" of a float's general form. Wider: a
  // number this form cannot hold, or text too long to read here: the wider parse decides.
  enum class Parsed { NotANumber, Fits, Wider };
  static Parsed ParseDecimal(std::string_view text, bool allowExponent, FixedRational& out);

  static UInt128 Gcd(UInt128 a, UInt128 b);
};

}  // namespace game
