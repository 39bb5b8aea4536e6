#pragma once
// The exact number of all money: an arbitrary-precision rational kept in lowest terms.
// Value semantics, no overflow, no rounding in + - * /. Money values are kept whole by
// rounding every amount with Round before it is added or taken.
#include <string>
#include <string_view>

namespace game {

class BigFloat {
 public:
  BigFloat();
  BigFloat(int value);        // NOLINT(google-explicit-constructor): as the game writes amounts
  BigFloat(long long value);  // NOLINT(google-explicit-constructor)
  // The text constructor: as Parse; text that is no number gives 0.
  explicit BigFloat(std::string_view text);
  BigFloat(const BigFloat& other);
  BigFloat(BigFloat&& other) noexcept;
  BigFloat& operator=(const BigFloat& other);
  BigFloat& operator=(BigFloat&& other) noexcept;
  ~BigFloat();

  // Optional sign, decimal digits, at most one point; commas are removed first. Exact:
  // "12.50" is 25/2. Text that is no number gives 0.
  static BigFloat Parse(std::string_view text);
  // A float goes through its general form with at most 7 significant digits, so 0.8f is
  // exactly 8/10 and 1.175f * 1.175f is exactly 1.380625.
  static BigFloat Parse(float value);
  // False, and out left as it was, for text that is no number (empty text included).
  static bool TryParse(std::string_view text, BigFloat& out);

  BigFloat operator+(const BigFloat& o) const;
  BigFloat operator-(const BigFloat& o) const;
  BigFloat operator*(const BigFloat& o) const;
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

  bool IsWhole() const;
  int Sign() const;
  double ToDouble() const;

 private:
  // Holds GMP's rational in place, so that this header needs no GMP include.
  alignas(8) unsigned char storage_[32];
};

}  // namespace game
