/*
 * Converts between tick counts, calendar fields and ISO 8601 text. An instant is kept as UTC ticks
 * plus an offset: Local adds the offset and splits the sum into date and time, while ParseIso8601
 * builds local seconds from the fields and takes the offset off again. The text writers go through
 * InTextRange first, which keeps the year to four digits. Local does not clamp, so its sum of
 * ticks and offset must fit in int64_t.
 */
#include "engine/core/DateTime.h"

#include <cmath>
#include <cstdint>
#include <cstdio>

namespace engine {

int64_t DaysFromCivil(int y, int m, int d) {
  // Years are counted from March here, so the leap day comes last and January and February belong
  // to the year before.
  y -= m <= 2;
  // An era is 400 years, or 146097 days. Taking 399 off first makes the division round down for
  // negative years: year -1 gives -400 / 400 = -1, and yoe stays within 0 to 399.
  const int64_t era = (y >= 0 ? y : y - 399) / 400;
  const int64_t yoe = y - era * 400;
  // March is month 0, and 153 days for five months give the month starts 0, 31, 61, 92 and so on.
  const int64_t doy = (153 * (m + (m > 2 ? -3 : 9)) + 2) / 5 + d - 1;
  const int64_t doe = yoe * 365 + yoe / 4 - yoe / 100 + doy;
  // 719468 is the number of days from 0000-03-01 to 1970-01-01.
  return era * 146097 + doe - 719468;
}

void CivilFromDays(int64_t z, int& year, int& month, int& day) {
  z += 719468;
  const int64_t era = (z >= 0 ? z : z - 146096) / 146097;
  const int64_t doe = z - era * 146097;
  // Takes the leap days out before dividing: day 1460, the first 29 February of an era, gives 1459
  // / 365 = 3 and so stays in year 3 instead of opening year 4.
  const int64_t yoe = (doe - doe / 1460 + doe / 36524 - doe / 146096) / 365;
  const int64_t doy = doe - (365 * yoe + yoe / 4 - yoe / 100);
  const int64_t mp = (5 * doy + 2) / 153;
  day = static_cast<int>(doy - (153 * mp + 2) / 5 + 1);
  month = static_cast<int>(mp < 10 ? mp + 3 : mp - 9);
  year = static_cast<int>(yoe + era * 400 + (month <= 2));
}

DateTime DateTime::FromUnixSeconds(double seconds, int32_t offsetSeconds) {
  return DateTime(static_cast<int64_t>(std::llround(seconds * kTicksPerSecond)), offsetSeconds);
}

DateTime DateTime::InTextRange() const {
  static const int64_t first = DaysFromCivil(0, 1, 1) * 86400 * kTicksPerSecond;
  static const int64_t last = DaysFromCivil(10000, 1, 1) * 86400 * kTicksPerSecond - 1;
  const int64_t offset = int64_t(offset_) * kTicksPerSecond;
  // Local ticks, without overflowing at the ends of the tick range.
  const int64_t local = ticks_ > 0 && offset > INT64_MAX - ticks_   ? INT64_MAX
                        : ticks_ < 0 && offset < INT64_MIN - ticks_ ? INT64_MIN
                                                                    : ticks_ + offset;
  if (local >= first && local <= last) return *this;
  // The bounds are local times, so the offset comes off to give UTC ticks.
  return DateTime((local < first ? first : last) - offset, offset_);
}

CivilTime DateTime::Local() const {
  const int64_t local = ticks_ + int64_t(offset_) * kTicksPerSecond;
  const int64_t perDay = 86400 * kTicksPerSecond;
  int64_t days = local / perDay;
  int64_t rest = local % perDay;
  // Division truncates toward zero, so times before 1970 need the day lowered: local tick -1
  // becomes day -1 with rest perDay - 1, the last tick of 1969-12-31.
  if (rest < 0) {
    rest += perDay;
    --days;
  }
  CivilTime c{};
  CivilFromDays(days, c.year, c.month, c.day);
  const int64_t secs = rest / kTicksPerSecond;
  c.fractionTicks = rest % kTicksPerSecond;
  c.hour = static_cast<int>(secs / 3600);
  c.minute = static_cast<int>(secs / 60 % 60);
  c.second = static_cast<int>(secs % 60);
  return c;
}

std::string DateTime::ToIso8601() const {
  const CivilTime c = InTextRange().Local();
  char buf[64];
  int n = std::snprintf(buf, sizeof buf, "%04d-%02d-%02dT%02d:%02d:%02d", c.year, c.month, c.day, c.hour, c.minute,
                        c.second);
  std::string out(buf, static_cast<size_t>(n));
  // A fraction that is not zero has a digit at which the trimming stops, before it could reach the
  // point: 5000000 ticks give ".5000000", then ".5".
  if (c.fractionTicks != 0) {
    char frac[16];
    std::snprintf(frac, sizeof frac, ".%07lld", static_cast<long long>(c.fractionTicks));
    std::string f(frac);
    while (f.back() == '0') f.pop_back();
    out += f;
  }
  const int off = offset_ < 0 ? -offset_ : offset_;
  n = std::snprintf(buf, sizeof buf, "%c%02d:%02d", offset_ < 0 ? '-' : '+', off / 3600, off / 60 % 60);
  out.append(buf, static_cast<size_t>(n));
  return out;
}

std::string DateTime::FileStamp() const {
  const std::string text = ToIso8601();
  std::string out;
  for (char c : text)
    if (c != ':' && c != '-') out += c == 'T' ? '-' : c;
  // The offset's sign was dropped with the dashes: put it back.
  if (out.rfind('+') == std::string::npos) out.insert(out.size() - 4, 1, '-');
  return out;
}

DateTime DateTime::AddSeconds(double seconds) const {
  return DateTime(ticks_ + static_cast<int64_t>(std::llround(seconds * kTicksPerSecond)), offset_);
}

namespace {

// Reads exactly count digits; on failure pos and out keep their values.
bool ReadDigits(std::string_view s, size_t& pos, size_t count, int& out) {
  if (pos + count > s.size()) return false;
  int v = 0;
  for (size_t i = 0; i < count; ++i) {
    const char c = s[pos + i];
    if (c < '0' || c > '9') return false;
    v = v * 10 + (c - '0');
  }
  pos += count;
  out = v;
  return true;
}

bool Expect(std::string_view s, size_t& pos, char c) {
  if (pos >= s.size() || s[pos] != c) return false;
  ++pos;
  return true;
}

int DaysInMonth(int year, int month) {
  static const int kDays[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
  const bool leap = (year % 4 == 0 && year % 100 != 0) || year % 400 == 0;
  return month == 2 && leap ? 29 : kDays[month - 1];
}

}  // namespace

std::optional<DateTime> DateTime::ParseIso8601(std::string_view s) {
  size_t p = 0;
  int y = 0, mo = 0, d = 0, h = 0, mi = 0, se = 0;  // set before use; the optimiser cannot tell
  if (!ReadDigits(s, p, 4, y) || !Expect(s, p, '-') || !ReadDigits(s, p, 2, mo) || !Expect(s, p, '-') ||
      !ReadDigits(s, p, 2, d))
    return std::nullopt;
  if (p >= s.size() || (s[p] != 'T' && s[p] != ' ')) return std::nullopt;
  ++p;
  if (!ReadDigits(s, p, 2, h) || !Expect(s, p, ':') || !ReadDigits(s, p, 2, mi) || !Expect(s, p, ':') ||
      !ReadDigits(s, p, 2, se))
    return std::nullopt;
  // The month is checked before DaysInMonth is called, because that function indexes its table
  // with it.
  if (mo < 1 || mo > 12 || d < 1 || d > DaysInMonth(y, mo) || h > 23 || mi > 59 || se > 59) return std::nullopt;
  int64_t fraction = 0;
  if (p < s.size() && s[p] == '.') {
    ++p;
    int digits = 0;
    while (p < s.size() && s[p] >= '0' && s[p] <= '9') {
      // Digits after the seventh are dropped, not rounded. Shorter fractions are scaled up below:
      // ".5" reads as 5 and is multiplied by ten six times, to 5000000.
      if (digits < 7) fraction = fraction * 10 + (s[p] - '0');
      ++digits;
      ++p;
    }
    if (digits == 0) return std::nullopt;
    for (int k = digits; k < 7; ++k) fraction *= 10;
  }
  int offset = 0;
  if (p < s.size()) {
    if (s[p] == 'Z') {
      ++p;
    } else if (s[p] == '+' || s[p] == '-') {
      const int sign = s[p] == '-' ? -1 : 1;
      ++p;
      int oh = 0, om = 0;
      if (!ReadDigits(s, p, 2, oh) || !Expect(s, p, ':') || !ReadDigits(s, p, 2, om) || oh > 23 || om > 59)
        return std::nullopt;
      offset = sign * (oh * 3600 + om * 60);
    } else {
      return std::nullopt;
    }
  }
  if (p != s.size()) return std::nullopt;
  const int64_t localSeconds = DaysFromCivil(y, mo, d) * 86400 + int64_t{h} * 3600 + int64_t{mi} * 60 + se;
  // 08:00 at +09:00 loses 32400 seconds and becomes 23:00 UTC of the day before.
  return DateTime((localSeconds - offset) * kTicksPerSecond + fraction, offset);
}

}  // namespace engine
