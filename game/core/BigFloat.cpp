#include "game/core/BigFloat.h"

#include <gmp.h>

#include <cstdio>
#include <new>

#include "engine/core/Log.h"

namespace game {
namespace {

static_assert(sizeof(mpq_t) <= 32, "BigFloat's storage must hold a GMP rational");

mpq_ptr Q(unsigned char* storage) { return reinterpret_cast<mpq_ptr>(storage); }
mpq_srcptr Q(const unsigned char* storage) { return reinterpret_cast<mpq_srcptr>(storage); }

// Decimal text to an exact rational. allowExponent accepts the "e±N" that a float's
// general form may carry.
bool ParseDecimal(std::string_view text, mpq_ptr out, bool allowExponent) {
  std::string digits;
  bool negative = false, point = false, any = false;
  long fractionDigits = 0, exponent = 0;
  size_t i = 0;
  std::string cleaned;
  for (char c : text)
    if (c != ',') cleaned += c;
  if (i < cleaned.size() && (cleaned[i] == '-' || cleaned[i] == '+')) negative = cleaned[i++] == '-';
  for (; i < cleaned.size(); ++i) {
    const char c = cleaned[i];
    if (c >= '0' && c <= '9') {
      digits += c;
      any = true;
      if (point) ++fractionDigits;
    } else if (c == '.' && !point) {
      point = true;
    } else {
      break;
    }
  }
  if (!any) return false;
  if (i < cleaned.size() && allowExponent && (cleaned[i] == 'e' || cleaned[i] == 'E')) {
    ++i;
    bool expNegative = false;
    if (i < cleaned.size() && (cleaned[i] == '-' || cleaned[i] == '+')) expNegative = cleaned[i++] == '-';
    bool expAny = false;
    for (; i < cleaned.size() && cleaned[i] >= '0' && cleaned[i] <= '9'; ++i) {
      exponent = exponent * 10 + (cleaned[i] - '0');
      expAny = true;
      if (exponent > 100000) return false;
    }
    if (!expAny) return false;
    if (expNegative) exponent = -exponent;
  }
  if (i != cleaned.size()) return false;
  mpz_t numerator, scale;
  mpz_init_set_str(numerator, digits.c_str(), 10);
  mpz_init(scale);
  const long power = exponent - fractionDigits;
  mpz_ui_pow_ui(scale, 10, static_cast<unsigned long>(power < 0 ? -power : power));
  if (power >= 0) {
    mpz_mul(numerator, numerator, scale);
    mpz_set_ui(scale, 1);
  }
  if (negative) mpz_neg(numerator, numerator);
  mpq_set_num(out, numerator);
  mpq_set_den(out, scale);
  mpq_canonicalize(out);
  mpz_clear(numerator);
  mpz_clear(scale);
  return true;
}

}  // namespace

BigFloat::BigFloat() { mpq_init(Q(storage_)); }
BigFloat::BigFloat(int value) : BigFloat(static_cast<long long>(value)) {}
BigFloat::BigFloat(long long value) {
  mpq_init(Q(storage_));
  const std::string text = std::to_string(value);
  mpq_set_str(Q(storage_), text.c_str(), 10);
}
BigFloat::BigFloat(std::string_view text) : BigFloat(Parse(text)) {}
BigFloat::BigFloat(const BigFloat& o) {
  mpq_init(Q(storage_));
  mpq_set(Q(storage_), Q(o.storage_));
}
BigFloat::BigFloat(BigFloat&& o) noexcept {
  mpq_init(Q(storage_));
  mpq_swap(Q(storage_), Q(o.storage_));
}
BigFloat& BigFloat::operator=(const BigFloat& o) {
  if (this != &o) mpq_set(Q(storage_), Q(o.storage_));
  return *this;
}
BigFloat& BigFloat::operator=(BigFloat&& o) noexcept {
  if (this != &o) mpq_swap(Q(storage_), Q(o.storage_));
  return *this;
}
BigFloat::~BigFloat() { mpq_clear(Q(storage_)); }

BigFloat BigFloat::Parse(std::string_view text) {
  BigFloat v;
  if (!ParseDecimal(text, Q(v.storage_), false)) mpq_set_ui(Q(v.storage_), 0, 1);
  return v;
}

BigFloat BigFloat::Parse(float value) {
  char buf[48];
  std::snprintf(buf, sizeof buf, "%.7g", static_cast<double>(value));
  BigFloat v;
  if (!ParseDecimal(buf, Q(v.storage_), true)) mpq_set_ui(Q(v.storage_), 0, 1);  // inf or nan
  return v;
}

bool BigFloat::TryParse(std::string_view text, BigFloat& out) {
  BigFloat v;
  if (!ParseDecimal(text, Q(v.storage_), false)) return false;
  out = std::move(v);
  return true;
}

BigFloat BigFloat::operator+(const BigFloat& o) const {
  BigFloat r;
  mpq_add(Q(r.storage_), Q(storage_), Q(o.storage_));
  return r;
}
BigFloat BigFloat::operator-(const BigFloat& o) const {
  BigFloat r;
  mpq_sub(Q(r.storage_), Q(storage_), Q(o.storage_));
  return r;
}
BigFloat BigFloat::operator*(const BigFloat& o) const {
  BigFloat r;
  mpq_mul(Q(r.storage_), Q(storage_), Q(o.storage_));
  return r;
}
BigFloat BigFloat::operator/(const BigFloat& o) const {
  BigFloat r;
  if (mpq_sgn(Q(o.storage_)) == 0) {
    engine::Log::Error("BigFloat: division by zero gives 0");
    return r;
  }
  mpq_div(Q(r.storage_), Q(storage_), Q(o.storage_));
  return r;
}
BigFloat BigFloat::operator-() const {
  BigFloat r;
  mpq_neg(Q(r.storage_), Q(storage_));
  return r;
}

bool BigFloat::operator==(const BigFloat& o) const { return mpq_equal(Q(storage_), Q(o.storage_)) != 0; }
bool BigFloat::operator<(const BigFloat& o) const { return mpq_cmp(Q(storage_), Q(o.storage_)) < 0; }

BigFloat BigFloat::Round() const {
  // floor(x + 1/2) = floor((2n + d) / 2d)
  mpz_t n, d;
  mpz_init(n);
  mpz_init(d);
  mpz_mul_2exp(n, mpq_numref(Q(storage_)), 1);
  mpz_add(n, n, mpq_denref(Q(storage_)));
  mpz_mul_2exp(d, mpq_denref(Q(storage_)), 1);
  mpz_fdiv_q(n, n, d);
  BigFloat r;
  mpq_set_z(Q(r.storage_), n);
  mpz_clear(n);
  mpz_clear(d);
  return r;
}

std::string BigFloat::ToString() const {
  mpq_srcptr q = Q(storage_);
  if (mpz_cmp_ui(mpq_denref(q), 1) == 0) {
    char* text = mpz_get_str(nullptr, 10, mpq_numref(q));
    std::string out(text);
    void (*freeFn)(void*, size_t);
    mp_get_memory_functions(nullptr, nullptr, &freeFn);
    freeFn(text, out.size() + 1);
    return out;
  }
  // A fraction: the whole part, then up to 30 decimals.
  mpz_t whole, rest, digit;
  mpz_inits(whole, rest, digit, nullptr);
  mpz_tdiv_qr(whole, rest, mpq_numref(q), mpq_denref(q));
  mpz_abs(rest, rest);
  std::string out = mpq_sgn(q) < 0 && mpz_sgn(whole) == 0 ? "-" : "";
  char* text = mpz_get_str(nullptr, 10, whole);
  out += text;
  void (*freeFn)(void*, size_t);
  mp_get_memory_functions(nullptr, nullptr, &freeFn);
  freeFn(text, std::char_traits<char>::length(text) + 1);
  out += '.';
  for (int i = 0; i < 30 && mpz_sgn(rest) != 0; ++i) {
    mpz_mul_ui(rest, rest, 10);
    mpz_tdiv_qr(digit, rest, rest, mpq_denref(q));
    out += char('0' + mpz_get_ui(digit));
  }
  mpz_clears(whole, rest, digit, nullptr);
  return out;
}

bool BigFloat::IsWhole() const { return mpz_cmp_ui(mpq_denref(Q(storage_)), 1) == 0; }
int BigFloat::Sign() const { return mpq_sgn(Q(storage_)); }
double BigFloat::ToDouble() const { return mpq_get_d(Q(storage_)); }

}  // namespace game
