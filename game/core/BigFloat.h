#pragma once
// The exact number of all money: a rational kept in lowest terms. Value semantics, no
// overflow, no rounding in + - * /. Money values are kept whole by rounding every amount
// with Round before it is added or taken.
//
// A value whose numerator and denominator fit in 128 bits (every amount below about
// 10^38) is held in place and computed without allocating; a wider one in GMP's
// arbitrary-precision rational. An operation whose result does not fit is done again the
// wide way, and a wide result that fits comes back: the results are the same either way.
#include <cstddef>
#include <string>
#include <string_view>

#include "game/core/FixedRational.h"

namespace game {

class BigFloat {
 public:
  BigFloat() = default;
  BigFloat(int value);        // NOLINT(google-explicit-constructor): as the game writes amounts
  BigFloat(long long value);  // NOLINT(google-explicit-constructor)
  // The text constructor: as Parse; text that is no number gives 0.
  explicit BigFloat(std::string_view text);
  // The fixed-size form copies as its bytes; these are inline so that a chain of money
  // arithmetic keeps its values in registers.
  BigFloat(const BigFloat& other) {
    if (other.wide_)
      CopyWide(other);
    else
      s_.fixed = other.s_.fixed;
  }
  // A GMP rational moves as its bytes; its source is left a fixed zero.
  BigFloat(BigFloat&& other) noexcept : s_(other.s_), wide_(other.wide_) {
    if (other.wide_) other.LeaveZero();
  }
  BigFloat& operator=(const BigFloat& other) {
    if (wide_ || other.wide_) return AssignWide(other);
    s_.fixed = other.s_.fixed;
    return *this;
  }
  BigFloat& operator=(BigFloat&& other) noexcept {
    if (wide_) return MoveWide(other);
    s_ = other.s_;
    wide_ = other.wide_;
    if (other.wide_) other.LeaveZero();
    return *this;
  }
  ~BigFloat() {
    if (wide_) ClearWide();
  }

  // Optional sign, decimal digits, at most one point; commas are removed first. Exact:
  // "12.50" is 25/2. Text that is no number gives 0.
  static BigFloat Parse(std::string_view text);
  // A float goes through its general form with at most 7 significant digits, so 0.8f is
  // exactly 8/10 and 1.175f * 1.175f is exactly 1.380625.
  static BigFloat Parse(float value);
  // False, and out left as it was, for text that is no number (empty text included).
  static bool TryParse(std::string_view text, BigFloat& out);

  // One result object on every path, so that it is built in place of the return value.
  BigFloat operator+(const BigFloat& o) const {
    BigFloat r;
    if (!BothFixed(o) || !FixedRational::Add(s_.fixed, o.s_.fixed, r.s_.fixed)) Wide(r, WideOp::Add, *this, o);
    return r;
  }
  BigFloat operator-(const BigFloat& o) const {
    BigFloat r;
    if (!BothFixed(o) || !FixedRational::Add(s_.fixed, o.s_.fixed.Negated(), r.s_.fixed))
      Wide(r, WideOp::Subtract, *this, o);
    return r;
  }
  BigFloat operator*(const BigFloat& o) const {
    BigFloat r;
    if (!BothFixed(o) || !FixedRational::Multiply(s_.fixed, o.s_.fixed, r.s_.fixed))
      Wide(r, WideOp::Multiply, *this, o);
    return r;
  }
  // Division by zero gives 0 (and logs): amounts never divide by zero in the game.
  BigFloat operator/(const BigFloat& o) const;
  BigFloat operator-() const;
  BigFloat& operator+=(const BigFloat& o) { return *this = *this + o; }
  BigFloat& operator-=(const BigFloat& o) { return *this = *this - o; }
  BigFloat& operator*=(const BigFloat& o) { return *this = *this * o; }

  bool operator==(const BigFloat& o) const;
  bool operator<(const BigFloat& o) const;
  bool operator!=(const BigFloat& o) const { return !(*this == o); }
  bool operator>(const BigFloat& o) const { return o < *this; }
  bool operator<=(const BigFloat& o) const { return !(o < *this); }
  bool operator>=(const BigFloat& o) const { return !(*this < o); }

  // To a whole number: a fractional part of one half or more rounds up, less rounds down.
  BigFloat Round() const;
  // The plain decimal digits of a whole number ("2000", "-5", "0"). A value with a
  // fraction (the game never shows one) is written as its decimal, cut after 30 places.
  std::string ToString() const;
  // The same text without a new string: writes its first min(length, capacity) characters
  // into out (no terminator) and returns its whole length. Allocates nothing for whole
  // numbers of up to a thousand digits.
  size_t ToChars(char* out, size_t capacity) const;
  // ToString() into out, reusing out's storage.
  void WriteTo(std::string& out) const;

  bool IsWhole() const;
  int Sign() const;
  double ToDouble() const;

  // True while the value is held in the fixed-size form (it allocates nothing).
  bool IsFixed() const { return !wide_; }

  // For tests: while one lives, every value is made and computed the wide way only, as if
  // the fixed-size form did not exist, so that the two ways can be compared.
  class WidePathOnly {
   public:
    WidePathOnly();
    ~WidePathOnly();
    WidePathOnly(const WidePathOnly&) = delete;
    WidePathOnly& operator=(const WidePathOnly&) = delete;
  };

 private:
  struct Gmp;  // the wide way, in BigFloat.cpp: the only place that sees GMP
  enum class WideOp { Add, Subtract, Multiply, Divide };
  // r = a op b the wide way; r is a fresh result, neither a nor b.
  static void Wide(BigFloat& r, WideOp op, const BigFloat& a, const BigFloat& b);
  void CopyWide(const BigFloat& other);
  BigFloat& AssignWide(const BigFloat& other);
  BigFloat& MoveWide(BigFloat& other) noexcept;
  void ClearWide() noexcept;
  void LeaveZero() noexcept {
    wide_ = false;
    s_.fixed = {};
  }
  bool BothFixed(const BigFloat& o) const { return !wide_ && !o.wide_ && widePathOnly_ == 0; }

  static inline int widePathOnly_ = 0;  // how many WidePathOnly guards live (tests only)

  // GMP's rational held in place (wide_), so that this header needs no GMP include.
  union Storage {
    Storage() : fixed() {}
    FixedRational fixed;
    alignas(16) unsigned char wide[32];
  };
  Storage s_;
  bool wide_ = false;
};

}  // namespace game
