#include "game/core/BigFloat.h"

#include <gmp.h>

#include <algorithm>
#include <cstdio>
#include <cstring>

#include "engine/core/Log.h"

namespace game {
namespace {

static_assert(sizeof(mpq_t) <= 32, "BigFloat's storage must hold a GMP rational");
// The fixed-size form's 128 bits as GMP limbs: two of 64 bits, or four of 32 (the web
// build's GMP).
constexpr int kLimbBits = GMP_NUMB_BITS;
static_assert(kLimbBits == 64 || kLimbBits == 32, "GMP limbs of 64 or 32 bits without nails");
constexpr int kLimbs = 128 / kLimbBits;

// The longest whole number whose text is made on the stack.
constexpr size_t kStackDigits = 1024;

// Decimal text to an exact rational. allowExponent accepts the "e±N" that a float's
// general form may carry.
bool ParseWideDecimal(std::string_view text, mpq_ptr out, bool allowExponent) {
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

void FreeGmpText(char* text) {
  void (*freeFn)(void*, size_t);
  mp_get_memory_functions(nullptr, nullptr, &freeFn);
  freeFn(text, std::strlen(text) + 1);
}

std::string WideText(mpq_srcptr q) {
  if (mpz_cmp_ui(mpq_denref(q), 1) == 0) {
    char* text = mpz_get_str(nullptr, 10, mpq_numref(q));
    std::string out(text);
    FreeGmpText(text);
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
  FreeGmpText(text);
  out += '.';
  for (int i = 0; i < 30 && mpz_sgn(rest) != 0; ++i) {
    mpz_mul_ui(rest, rest, 10);
    mpz_tdiv_qr(digit, rest, rest, mpq_denref(q));
    out += char('0' + mpz_get_ui(digit));
  }
  mpz_clears(whole, rest, digit, nullptr);
  return out;
}

void SetLimbs(mpz_ptr z, mp_limb_t* limbs, UInt128 magnitude, bool negative) {
  for (int i = 0; i < kLimbs; ++i) limbs[i] = static_cast<mp_limb_t>(magnitude >> (i * kLimbBits));
  mpz_roinit_n(z, limbs, negative ? -kLimbs : kLimbs);
}

// A fixed-size value as a read-only GMP rational over limbs of its own: GMP reads it in
// place, nothing is allocated.
class FixedView {
 public:
  explicit FixedView(const FixedRational& f) {
    SetLimbs(mpq_numref(q_), numLimbs_, f.Magnitude(), f.num < 0);
    SetLimbs(mpq_denref(q_), denLimbs_, UInt128(f.den), false);
  }
  FixedView(const FixedView&) = delete;
  FixedView& operator=(const FixedView&) = delete;
  mpq_srcptr Get() const { return q_; }

 private:
  mp_limb_t numLimbs_[kLimbs];
  mp_limb_t denLimbs_[kLimbs];
  mpq_t q_;
};

// The magnitude of z when it fits in 127 bits.
bool Fits127(mpz_srcptr z, UInt128& magnitude) {
  if (mpz_sizeinbase(z, 2) > 127) return false;
  magnitude = 0;
  const size_t limbs = mpz_size(z);
  for (size_t i = 0; i < limbs && i < size_t(kLimbs); ++i)
    magnitude |= UInt128(mpz_getlimbn(z, mp_size_t(i))) << (i * kLimbBits);
  return true;
}

}  // namespace

// The wide way: GMP on the wide values and on read-only views of the fixed ones.
struct BigFloat::Gmp {
  static mpq_ptr Q(BigFloat& v) { return reinterpret_cast<mpq_ptr>(v.s_.wide); }
  static mpq_srcptr Q(const BigFloat& v) { return reinterpret_cast<mpq_srcptr>(v.s_.wide); }

  // An operand as GMP reads it: the wide value itself or a view of the fixed one.
  class Operand {
   public:
    explicit Operand(const BigFloat& v)
        : view_(v.wide_ ? FixedRational{} : v.s_.fixed), wide_(v.wide_ ? Q(v) : nullptr) {}
    mpq_srcptr Get() const { return wide_ ? wide_ : view_.Get(); }

   private:
    FixedView view_;
    mpq_srcptr wide_;
  };

  // Turns v into a wide zero that GMP may write.
  static void MakeWide(BigFloat& v) {
    if (v.wide_) return;
    mpq_init(Q(v));
    v.wide_ = true;
  }
  static void MakeFixed(BigFloat& v, FixedRational f) {
    if (v.wide_) mpq_clear(Q(v));
    v.wide_ = false;
    v.s_.fixed = f;
  }

  // After GMP wrote v: back to the fixed-size form when it fits, so that a value that fits
  // is always held fixed (the wide way only test excepted).
  static void Settle(BigFloat& v) {
    if (!v.wide_ || widePathOnly_ > 0) return;
    UInt128 num, den;
    if (!Fits127(mpq_numref(Q(v)), num) || !Fits127(mpq_denref(Q(v)), den)) return;
    const bool negative = mpq_sgn(Q(v)) < 0;
    MakeFixed(v, {negative ? -Int128(num) : Int128(num), Int128(den)});
  }

  // r = fn(a, b); r is a fresh result, neither a nor b.
  using BinaryFn = void (*)(mpq_ptr, mpq_srcptr, mpq_srcptr);
  static void Binary(BigFloat& r, BinaryFn fn, const BigFloat& a, const BigFloat& b) {
    const Operand x(a), y(b);
    MakeWide(r);
    fn(Q(r), x.Get(), y.Get());
    Settle(r);
  }

  static BigFloat FromText(std::string_view text, bool allowExponent, bool& isNumber) {
    BigFloat v;
    FixedRational fixed;
    const FixedRational::Parsed parsed =
        widePathOnly_ > 0 ? FixedRational::Parsed::Wider : FixedRational::ParseDecimal(text, allowExponent, fixed);
    isNumber = parsed != FixedRational::Parsed::NotANumber;
    if (parsed == FixedRational::Parsed::Fits) {
      v.s_.fixed = fixed;
    } else if (parsed == FixedRational::Parsed::Wider) {
      MakeWide(v);
      isNumber = ParseWideDecimal(text, Q(v), allowExponent);
      if (!isNumber) mpq_set_ui(Q(v), 0, 1);
      Settle(v);
    }
    return v;
  }

  static size_t WholeChars(mpz_srcptr z, char* out, size_t capacity) {
    if (mpz_sizeinbase(z, 10) + 2 > kStackDigits) {
      char* text = mpz_get_str(nullptr, 10, z);
      const size_t length = std::strlen(text);
      std::copy_n(text, std::min(length, capacity), out);
      FreeGmpText(text);
      return length;
    }
    char text[kStackDigits];
    mpz_get_str(text, 10, z);
    const size_t length = std::strlen(text);
    std::copy_n(text, std::min(length, capacity), out);
    return length;
  }
};

BigFloat::WidePathOnly::WidePathOnly() { ++widePathOnly_; }
BigFloat::WidePathOnly::~WidePathOnly() { --widePathOnly_; }

BigFloat::BigFloat(int value) : BigFloat(static_cast<long long>(value)) {}
BigFloat::BigFloat(long long value) {
  if (widePathOnly_ == 0) {
    s_.fixed = FixedRational::Whole(value);
    return;
  }
  Gmp::MakeWide(*this);
  const std::string text = std::to_string(value);
  mpq_set_str(Gmp::Q(*this), text.c_str(), 10);
}
BigFloat::BigFloat(std::string_view text) : BigFloat(Parse(text)) {}

void BigFloat::CopyWide(const BigFloat& o) {
  Gmp::MakeWide(*this);
  mpq_set(Gmp::Q(*this), Gmp::Q(o));
}
BigFloat& BigFloat::AssignWide(const BigFloat& o) {
  if (this == &o) return *this;
  if (!o.wide_) {
    Gmp::MakeFixed(*this, o.s_.fixed);
    return *this;
  }
  CopyWide(o);
  return *this;
}
BigFloat& BigFloat::MoveWide(BigFloat& o) noexcept {
  if (this == &o) return *this;
  mpq_clear(Gmp::Q(*this));
  s_ = o.s_;
  wide_ = o.wide_;
  if (o.wide_) o.LeaveZero();
  return *this;
}
void BigFloat::ClearWide() noexcept { mpq_clear(Gmp::Q(*this)); }

BigFloat BigFloat::Parse(std::string_view text) {
  bool isNumber = false;
  return Gmp::FromText(text, false, isNumber);
}

BigFloat BigFloat::Parse(float value) {
  char buf[48];
  std::snprintf(buf, sizeof buf, "%.7g", static_cast<double>(value));
  bool isNumber = false;
  return Gmp::FromText(buf, true, isNumber);  // inf or nan: 0
}

bool BigFloat::TryParse(std::string_view text, BigFloat& out) {
  bool isNumber = false;
  BigFloat v = Gmp::FromText(text, false, isNumber);
  if (!isNumber) return false;
  out = std::move(v);
  return true;
}

void BigFloat::Wide(BigFloat& r, WideOp op, const BigFloat& a, const BigFloat& b) {
  switch (op) {
    case WideOp::Add: Gmp::Binary(r, mpq_add, a, b); break;
    case WideOp::Subtract: Gmp::Binary(r, mpq_sub, a, b); break;
    case WideOp::Multiply: Gmp::Binary(r, mpq_mul, a, b); break;
    case WideOp::Divide: Gmp::Binary(r, mpq_div, a, b); break;
  }
}

BigFloat BigFloat::operator/(const BigFloat& o) const {
  BigFloat r;
  if (o.Sign() == 0) {
    engine::Log::Error("BigFloat: division by zero gives 0");
  } else if (!BothFixed(o) || !FixedRational::Divide(s_.fixed, o.s_.fixed, r.s_.fixed)) {
    Wide(r, WideOp::Divide, *this, o);
  }
  return r;
}
BigFloat BigFloat::operator-() const {
  BigFloat r;
  if (!wide_) {
    r.s_.fixed = s_.fixed.Negated();  // the range is symmetric: a fixed value's negation fits
  } else {
    Gmp::MakeWide(r);
    mpq_neg(Gmp::Q(r), Gmp::Q(*this));
    Gmp::Settle(r);
  }
  return r;
}

bool BigFloat::operator==(const BigFloat& o) const {
  // A value that fits is always held fixed, so fixed and wide differ; but the wide way
  // only test holds everything wide, and compares with values made before it.
  if (!wide_ && !o.wide_) return s_.fixed == o.s_.fixed;
  const Gmp::Operand x(*this), y(o);
  return mpq_equal(x.Get(), y.Get()) != 0;
}
bool BigFloat::operator<(const BigFloat& o) const {
  int order = 0;
  if (!wide_ && !o.wide_ && widePathOnly_ == 0 && FixedRational::Compare(s_.fixed, o.s_.fixed, order)) return order < 0;
  const Gmp::Operand x(*this), y(o);
  return mpq_cmp(x.Get(), y.Get()) < 0;
}

BigFloat BigFloat::Round() const {
  BigFloat r;
  if (!wide_ && widePathOnly_ == 0) {
    r.s_.fixed = s_.fixed.Round();
  } else {
    // floor(x + 1/2) = floor((2n + d) / 2d)
    const Gmp::Operand x(*this);
    mpz_t n, d;
    mpz_init(n);
    mpz_init(d);
    mpz_mul_2exp(n, mpq_numref(x.Get()), 1);
    mpz_add(n, n, mpq_denref(x.Get()));
    mpz_mul_2exp(d, mpq_denref(x.Get()), 1);
    mpz_fdiv_q(n, n, d);
    Gmp::MakeWide(r);
    mpq_set_z(Gmp::Q(r), n);
    mpz_clear(n);
    mpz_clear(d);
    Gmp::Settle(r);
  }
  return r;
}

std::string BigFloat::ToString() const {
  if (!wide_ && s_.fixed.IsWhole()) {
    char text[48];
    return std::string(text, s_.fixed.WholeDigits(text, sizeof text));
  }
  const Gmp::Operand x(*this);
  return WideText(x.Get());
}

size_t BigFloat::ToChars(char* out, size_t capacity) const {
  if (!wide_ && s_.fixed.IsWhole()) return s_.fixed.WholeDigits(out, capacity);
  if (wide_ && IsWhole()) return Gmp::WholeChars(mpq_numref(Gmp::Q(*this)), out, capacity);
  const std::string text = ToString();
  std::copy_n(text.data(), std::min(text.size(), capacity), out);
  return text.size();
}

void BigFloat::WriteTo(std::string& out) const {
  char text[64];
  const size_t length = ToChars(text, sizeof text);
  if (length <= sizeof text)
    out.assign(text, length);
  else
    out = ToString();
}

bool BigFloat::IsWhole() const { return wide_ ? mpz_cmp_ui(mpq_denref(Gmp::Q(*this)), 1) == 0 : s_.fixed.IsWhole(); }
int BigFloat::Sign() const { return wide_ ? mpq_sgn(Gmp::Q(*this)) : s_.fixed.Sign(); }
double BigFloat::ToDouble() const {
  // Small whole numbers are exact in a double; anything else as GMP truncates it.
  constexpr Int128 kExact = Int128(1) << 53;
  if (!wide_ && s_.fixed.IsWhole() && s_.fixed.num <= kExact && s_.fixed.num >= -kExact)
    return static_cast<double>(s_.fixed.num);
  const Gmp::Operand x(*this);
  return mpq_get_d(x.Get());
}

}  // namespace game
