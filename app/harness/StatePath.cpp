/*
 * Finds values in a JSON state tree by dotted path and checks them against scenario tokens.
 * LookupPath walks the tree and returns a copy of the node it reaches, which CompareValues can
 * then test against an operator and a token. Numeric comparisons go through text: NumberText
 * writes the actual value out, ParseDecimal reduces both sides to a normal form, and
 * CompareDecimals orders them without converting to double. ShowValue and DumpText turn values
 * into text for people to read. The functions share no state.
 */
#include "app/harness/StatePath.h"

#include <charconv>
#include <cstdio>
#include <cstdlib>

namespace app {
namespace {

// Normal form of a decimal text, with trailing zeros moved into the exponent, so equal numbers
// have equal digits. "-12.50" becomes negative, digits "125", exponent -1.
struct Decimal {
  bool negative = false;
  std::string digits;  // no leading zeros; empty means zero
  long exponent = 0;   // value = digits * 10^exponent
};

std::optional<Decimal> ParseDecimal(std::string_view s) {
  Decimal d;
  size_t i = 0;
  if (i < s.size() && (s[i] == '-' || s[i] == '+')) d.negative = s[i++] == '-';
  bool any = false, point = false;
  for (; i < s.size(); ++i) {
    const char c = s[i];
    if (c >= '0' && c <= '9') {
      // Tracked apart from digits, because "0" is a number yet stores no digit, while "" and "."
      // have to be rejected.
      any = true;
      if (!(d.digits.empty() && c == '0')) d.digits += c;
      // Counts zeros that were not stored as well: "0.05" ends as digits "5" with exponent -2.
      if (point) --d.exponent;
    } else if (c == '.' && !point) {
      point = true;
    } else {
      break;
    }
  }
  if (!any) return std::nullopt;
  if (i < s.size() && (s[i] == 'e' || s[i] == 'E')) {
    long e = 0;
    ++i;
    const char* begin = s.data() + i;
    // from_chars does not accept a leading plus, so "1e+30" needs it stepped over.
    if (i < s.size() && s[i] == '+') ++begin;
    auto [p, ec] = std::from_chars(begin, s.data() + s.size(), e);
    if (ec != std::errc() || p != s.data() + s.size()) return std::nullopt;
    d.exponent += e;
    i = s.size();
  }
  if (i != s.size()) return std::nullopt;
  while (!d.digits.empty() && d.digits.back() == '0') d.digits.pop_back(), ++d.exponent;
  // Zero has no sign here, so "-0" equals "0". Its exponent may still be nonzero, which is why
  // CompareMagnitude tests for empty digits first.
  if (d.digits.empty()) d.negative = false;
  return d;
}

int CompareMagnitude(const Decimal& a, const Decimal& b) {
  if (a.digits.empty() || b.digits.empty()) return a.digits.empty() ? (b.digits.empty() ? 0 : -1) : 1;
  // Digit count plus exponent gives the place of the leading digit, which settles most unequal
  // sizes: 12.5 is "125" with -1, so 2, and beats 9, which gives 1.
  const long ma = long(a.digits.size()) + a.exponent, mb = long(b.digits.size()) + b.exponent;
  if (ma != mb) return ma < mb ? -1 : 1;
  const size_t n = std::max(a.digits.size(), b.digits.size());
  for (size_t i = 0; i < n; ++i) {
    // The shorter number is padded with zeros: 12 against 12.5 reads as "120" against "125" and is
    // smaller at the third digit.
    const char ca = i < a.digits.size() ? a.digits[i] : '0';
    const char cb = i < b.digits.size() ? b.digits[i] : '0';
    if (ca != cb) return ca < cb ? -1 : 1;
  }
  return 0;
}

std::optional<std::string> NumberText(const nlohmann::json& v) {
  if (v.is_number_integer()) return std::to_string(v.get<long long>());
  if (v.is_number_unsigned()) return std::to_string(v.get<unsigned long long>());
  if (v.is_number_float()) {
    char buf[40];
    std::snprintf(buf, sizeof buf, "%.17g", v.get<double>());
    // Shortest form that reads back as the same double, as the dump writes it.
    for (int precision = 1; precision <= 17; ++precision) {
      std::snprintf(buf, sizeof buf, "%.*g", precision, v.get<double>());
      if (std::strtod(buf, nullptr) == v.get<double>()) break;
    }
    return std::string(buf);
  }
  if (v.is_string() && ParseDecimal(v.get<std::string>())) return v.get<std::string>();
  return std::nullopt;
}

}  // namespace

std::optional<int> CompareDecimals(std::string_view a, std::string_view b) {
  const auto da = ParseDecimal(a), db = ParseDecimal(b);
  if (!da || !db) return std::nullopt;
  if (da->negative != db->negative) return da->negative ? -1 : 1;
  const int m = CompareMagnitude(*da, *db);
  // Both signs are equal by now; for two negatives the larger magnitude is the smaller number.
  return da->negative ? -m : m;
}

std::string ShowValue(const nlohmann::json& v) {
  // With the default strict handler, dump would throw on invalid UTF-8.
  return v.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
}

std::string DumpText(const nlohmann::json& v) {
  return v.dump(2, ' ', false, nlohmann::json::error_handler_t::replace);
}

std::optional<nlohmann::json> LookupPath(const nlohmann::json& root, std::string_view path) {
  const nlohmann::json* node = &root;
  size_t start = 0;
  while (start <= path.size()) {
    const size_t dot = path.find('.', start);
    const std::string seg(path.substr(start, dot == std::string_view::npos ? path.size() - start : dot - start));
    const bool last = dot == std::string_view::npos;
    // A real key wins over the built-in size, so an object with its own "length" key yields that
    // key's value.
    if (node->is_object() && node->contains(seg)) {
      node = &(*node)[seg];
    } else if (node->is_array()) {
      size_t index = 0;
      auto [p, ec] = std::from_chars(seg.data(), seg.data() + seg.size(), index);
      // The whole segment has to be an index within the array: "2x" and "-1" are refused, and in
      // an array of three the last index is 2.
      if (ec == std::errc() && p == seg.data() + seg.size() && index < node->size()) {
        node = &(*node)[index];
      } else if (seg == "length" && last) {
        return nlohmann::json(node->size());
      } else {
        return std::nullopt;
      }
    } else if (seg == "length" && last && (node->is_object() || node->is_string())) {
      // A string's size counts bytes, not characters: one CJK character usually adds 3.
      return nlohmann::json(node->is_string() ? node->get<std::string>().size() : node->size());
    } else {
      return std::nullopt;
    }
    if (last) break;
    start = dot + 1;
  }
  return *node;
}

// The reason is written on failure alone; on success why keeps what it held. Quoting the token
// turns off its reading as a number, true, false or null.
bool CompareValues(const nlohmann::json& actual, std::string_view op, const Token& expected, std::string& why) {
  const std::string& e = expected.text;
  if (op == "contains") {
    if (actual.is_string()) {
      if (actual.get<std::string>().find(e) != std::string::npos) return true;
      why = "does not contain \"" + e + "\"";
      return false;
    }
    if (actual.is_array()) {
      for (const auto& item : actual) {
        // Elements are tested with the same rules as ==, so 5 matches both 5 and the text "5.0".
        // Their reasons are dropped in favour of one for the list.
        std::string ignored;
        if (CompareValues(item, "==", expected, ignored)) return true;
      }
      why = "has no element equal to " + e;
      return false;
    }
    why = "is neither a text nor a list";
    return false;
  }
  const auto actualNumber = NumberText(actual);
  const bool expectedIsNumber = !expected.quoted && ParseDecimal(e).has_value();
  if (actualNumber && expectedIsNumber) {
    const int c = *CompareDecimals(*actualNumber, e);
    // The last branch stands for >= and also takes an unknown operator, so op must have been
    // checked before.
    const bool ok = op == "=="   ? c == 0
                    : op == "!=" ? c != 0
                    : op == "<"  ? c < 0
                    : op == "<=" ? c <= 0
                    : op == ">"  ? c > 0
                                 : c >= 0;
    if (!ok) why = "is not " + std::string(op) + " " + e;
    return ok;
  }
  if (op != "==" && op != "!=") {
    why = "cannot be compared with " + std::string(op) + " (not a number)";
    return false;
  }
  bool equal;
  // Unquoted true matches the boolean but not the text "true"; a quoted "true" does the reverse.
  if (!expected.quoted && (e == "true" || e == "false"))
    equal = actual.is_boolean() && actual.get<bool>() == (e == "true");
  else if (!expected.quoted && e == "null")
    equal = actual.is_null();
  else
    equal = actual.is_string() && actual.get<std::string>() == e;
  if (equal != (op == "==")) why = op == "==" ? "is not " + e : "is " + e;
  return equal == (op == "==");
}

}  // namespace app
