#include "game/save/SaveReader.h"

#include <algorithm>
#include <climits>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <limits>

#include "engine/core/Log.h"
#include "game/core/BigFloat.h"
#include "game/save/PlayerData.h"

namespace game {

SaveReader::SaveReader(std::string root, int32_t localOffsetSeconds, engine::DateTime created, std::string& error)
    : path_(std::move(root)), offset_(localOffsetSeconds), created_(created), error_(error) {}

void SaveReader::Fail(std::string_view expected) {
  if (error_.empty()) error_ = path_ + ": expected " + std::string(expected);
}

void SaveReader::Note(std::string_view replacement) const { engine::Log::Info(path_ + " " + std::string(replacement)); }

void SaveReader::Mend(std::string_view what) const { engine::Log::Error(path_ + ": " + std::string(what)); }

SaveReader::Inside::Inside(SaveReader& reader, std::string_view key) : reader_(reader), length_(reader.path_.size()) {
  reader_.path_ += '.';
  reader_.path_ += key;
}

bool SaveReader::Text(const SaveJson& value, std::string& out) {
  if (!value.is_string()) return Fail("a text"), false;
  out = value.get<std::string>();
  return true;
}

namespace {

// The digits of a number text before its point, without its sign, commas and leading zeros.
size_t IntegerDigits(std::string_view text) {
  size_t digits = 0;
  bool leading = true;
  for (char c : text) {
    if (c == '.') break;
    if (c < '0' || c > '9') continue;
    leading = leading && c == '0';
    if (!leading) ++digits;
  }
  return digits;
}

// A text shown in a message: a long one is cut.
std::string Shown(std::string_view text) {
  return "\"" + std::string(text.substr(0, 40)) + (text.size() > 40 ? "…" : "") + "\"";
}

}  // namespace

bool SaveReader::Money(const SaveJson& value, std::string& out) {
  std::string text;
  if (!Text(value, text)) return false;
  // Counted before the number is built: building a number of millions of digits is what
  // would make the game slow.
  if (text.size() > 2 * kMaxMoneyDigits || IntegerDigits(text) > kMaxMoneyDigits)
    return Fail("an amount below 10^" + std::to_string(kMaxMoneyDigits)), false;
  BigFloat amount;
  if (!BigFloat::TryParse(text, amount)) return Fail("a number"), false;
  amount = amount.Round();
  if (amount < BigFloat(0)) amount = BigFloat(0);
  std::string whole = amount.ToString();
  if (whole != text) Mend(Shown(text) + " is no whole amount of at least 0; it is read as " + whole);
  out = std::move(whole);
  return true;
}

bool SaveReader::Whole(const SaveJson& value, int& out, const SaveBounds& bounds) {
  if (!value.is_number_integer()) return Fail("a whole number"), false;
  // As JSON gives it, so a number past an int's range is seen as such, not cut.
  const long long v = value.is_number_unsigned()
                          ? static_cast<long long>(std::min<uint64_t>(value.get<uint64_t>(), uint64_t(LLONG_MAX)))
                          : value.get<long long>();
  const long long lo = bounds.min.value_or(INT_MIN), hi = bounds.max.value_or(INT_MAX);
  const long long kept = v < lo || v > hi ? bounds.outside.value_or(std::clamp(v, lo, hi)) : v;
  if (kept != v)
    Mend(std::to_string(v) + " is out of its range " + std::to_string(lo) + " to " + std::to_string(hi) +
         "; it is read as " + std::to_string(kept));
  out = static_cast<int>(kept);
  return true;
}

bool SaveReader::Flag(const SaveJson& value, bool& out) {
  if (!value.is_boolean()) return Fail("true or false"), false;
  out = value.get<bool>();
  return true;
}

bool SaveReader::Real(const SaveJson& value, float& out) {
  if (!value.is_number()) return Fail("a number"), false;
  const double v = value.get<double>();
  // A number beyond the largest float (only a hand-edited save holds one) would read as
  // infinity and be written back as another number; it is brought to the largest float,
  // which writes and reads back as itself.
  constexpr double kLargest = std::numeric_limits<float>::max();
  if (std::fabs(v) > kLargest) {
    out = float(std::copysign(kLargest, v));
    Note("is beyond the largest position: " + FloatText(out) + " is kept");
    return true;
  }
  out = float(v);
  return true;
}

std::optional<engine::DateTime> SaveReader::LocalTime(const SaveJson& value) const {
  const auto t = value.is_string() ? engine::DateTime::ParseIso8601(value.get<std::string>()) : std::nullopt;
  if (!t) return std::nullopt;
  return engine::DateTime(t->UtcTicks(), offset_);  // in the device's local time
}

bool SaveReader::Time(const SaveJson& value, engine::DateTime& out) {
  const auto t = LocalTime(value);
  if (!t) return Fail("an ISO 8601 date-time"), false;
  out = *t;
  return true;
}

void SaveReader::TimeOrLoading(const SaveJson& value, const char* consequence, engine::DateTime& out) {
  if (const auto t = LocalTime(value)) {
    out = *t;
    return;
  }
  // As the text has it, cut short between two characters.
  std::string shown = value.dump(-1, ' ', false, SaveJson::error_handler_t::replace);
  if (shown.size() > 40) {
    size_t cut = 40;
    while (cut > 0 && (static_cast<unsigned char>(shown[cut]) & 0xC0) == 0x80) --cut;
    shown = shown.substr(0, cut) + "…";
  }
  Mend(shown + " is no ISO 8601 date-time: " + consequence);
  out = engine::DateTime(created_.UtcTicks(), offset_);
}

bool SaveReader::Object(const SaveJson& value) {
  if (!value.is_object()) return Fail("an object"), false;
  return true;
}

bool SaveReader::Number(const std::string& key, const char* noun, int& out) {
  char* end = nullptr;
  const long v = std::strtol(key.c_str(), &end, 10);
  if (key.empty() || *end != '\0' || v < 0 || v > 1000000)
    return Fail("a " + std::string(noun) + " as the member name"), false;
  out = int(v);
  return true;
}

bool SaveReader::EnumValue(const SaveJson& value, const char* noun, int last, const std::optional<int>& fallback,
                           const char* consequence, int& out) {
  int v = 0;
  if (!Whole(value, v)) return false;
  if (v >= 0 && v <= last) {
    out = v;
  } else if (fallback) {
    Note(std::to_string(v) + " is no " + noun + ": " + consequence);
    out = *fallback;
  } else {
    return Fail("a " + std::string(noun) + " from 0 to " + std::to_string(last)), false;
  }
  return true;
}

}  // namespace game
