#include "engine/core/FloatText.h"

#include <cerrno>
#include <charconv>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <system_error>

namespace engine {

// libstdc++ has the floating-point forms since GCC 11; libc++ (the web build's) lacks them.
#if defined(_LIBCPP_VERSION)
#define FEATHERLOOP_FLOAT_CHARCONV 0
#else
#define FEATHERLOOP_FLOAT_CHARCONV 1
#endif

namespace {

#if !FEATHERLOOP_FLOAT_CHARCONV
// from_chars takes no leading '+' or white space, and no hexadecimal without its form
// flag, "inf" and "nan" aside; strtod takes all of these, so they are refused first.
bool LooksDecimal(std::string_view text) {
  if (text.empty()) return false;
  const size_t start = text[0] == '-' ? 1 : 0;
  if (start >= text.size()) return false;
  const char c = text[start];
  if (c == '.' || (c >= '0' && c <= '9')) {
    return text.find_first_of("xX") == std::string_view::npos;
  }
  return false;
}

template <typename T, typename Read>
bool ParseWith(std::string_view text, T& out, Read read) {
  char buffer[128];
  if (text.size() >= sizeof buffer || !LooksDecimal(text)) return false;
  std::memcpy(buffer, text.data(), text.size());
  buffer[text.size()] = '\0';
  char* end = nullptr;
  errno = 0;
  const T value = read(buffer, &end);
  // Out of range: too large, or so small it reads as zero; a subnormal value is a value.
  if (end != buffer + text.size() || (errno == ERANGE && (std::isinf(value) || value == 0))) return false;
  out = value;
  return true;
}
#endif

#if !FEATHERLOOP_FLOAT_CHARCONV
// "-1.234e+05" (printf's scientific form of the value's shortest digits) as to_chars
// writes it: "-123400", or "1.234e-07" when that is shorter than the plain form.
std::string LaidOut(const char* scientific, float value) {
  std::string_view s(scientific);
  std::string sign;
  if (s.front() == '-') sign = "-", s.remove_prefix(1);
  const size_t e = s.find('e');
  const int exponent = std::atoi(std::string(s.substr(e + 1)).c_str());
  std::string digits;
  for (char c : s.substr(0, e)) {
    if (c != '.') digits += c;
  }
  std::string plain;
  if (exponent < 0) {
    plain = "0." + std::string(size_t(-exponent - 1), '0') + digits;
  } else if (size_t(exponent) + 1 >= digits.size()) {
    // A whole number is written plainly with all of its digits, the exact value.
    char whole[48];
    std::snprintf(whole, sizeof whole, "%.0f", double(value));
    plain = whole + (whole[0] == '-' ? 1 : 0);
  } else {
    plain = digits.substr(0, size_t(exponent) + 1) + "." + digits.substr(size_t(exponent) + 1);
  }
  char exp[8];
  std::snprintf(exp, sizeof exp, "e%c%02d", exponent < 0 ? '-' : '+', exponent < 0 ? -exponent : exponent);
  std::string sci = digits.substr(0, 1);
  if (digits.size() > 1) sci += "." + digits.substr(1);
  sci += exp;
  return sign + (sci.size() < plain.size() ? sci : plain);
}
#endif

}  // namespace

bool FloatText::Parse(std::string_view text, float& out) {
#if FEATHERLOOP_FLOAT_CHARCONV
  float value = 0;
  const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
  if (ec != std::errc() || end != text.data() + text.size()) return false;
  out = value;
  return true;
#else
  return ParseWith(text, out, [](const char* s, char** end) { return std::strtof(s, end); });
#endif
}

bool FloatText::Parse(std::string_view text, double& out) {
#if FEATHERLOOP_FLOAT_CHARCONV
  double value = 0;
  const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
  if (ec != std::errc() || end != text.data() + text.size()) return false;
  out = value;
  return true;
#else
  return ParseWith(text, out, [](const char* s, char** end) { return std::strtod(s, end); });
#endif
}

std::string FloatText::Shortest(float value) {
  char text[48];
#if FEATHERLOOP_FLOAT_CHARCONV
  const auto end = std::to_chars(text, text + sizeof text, value).ptr;
  return std::string(text, end);
#else
  // The fewest significant digits that read back as the value, then laid out as to_chars
  // lays them: plainly unless the scientific form is shorter.
  if (value == 0) return std::signbit(value) ? "-0" : "0";
  if (!std::isfinite(value)) return std::isnan(value) ? "nan" : (value < 0 ? "-inf" : "inf");
  int precision = 0;
  for (; precision < 9; ++precision) {
    std::snprintf(text, sizeof text, "%.*e", precision, double(value));
    if (std::strtof(text, nullptr) == value) break;
  }
  return LaidOut(text, value);
#endif
}

}  // namespace engine
