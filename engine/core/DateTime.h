#pragma once
// A wall-clock instant with the local UTC offset that was in force for it. Ticks are
// 100 ns units since 1970-01-01 00:00 UTC, so save texts can keep seven fraction digits.
// The instants that have a text are those whose local time lies in the years 0000 to
// 9999 (four digits); the clocks keep to them and every text is read back.
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace engine {

struct CivilTime {
  int year, month, day, hour, minute, second;
  int64_t fractionTicks;  // 0 .. 9'999'999
};

class DateTime {
 public:
  static constexpr int64_t kTicksPerSecond = 10'000'000;

  DateTime() = default;
  DateTime(int64_t utcTicks, int32_t offsetSeconds) : ticks_(utcTicks), offset_(offsetSeconds) {}

  static DateTime FromUnixSeconds(double seconds, int32_t offsetSeconds);
  // The nearest instant, with the same offset, whose local time lies in 0000-01-01 to
  // 9999-12-31T23:59:59.9999999.
  DateTime InTextRange() const;
  // "2026-12-23T08:00:00+09:00", "…Z", fractions up to 7 digits. No offset means UTC.
  static std::optional<DateTime> ParseIso8601(std::string_view text);

  int64_t UtcTicks() const { return ticks_; }
  int32_t OffsetSeconds() const { return offset_; }
  double UnixSeconds() const { return double(ticks_) / kTicksPerSecond; }
  CivilTime Local() const;

  // Local time with its offset; trailing zero fraction digits are dropped, as is the point.
  // An instant outside the text range is written as the nearest one inside it, so every
  // text written reads back.
  std::string ToIso8601() const;
  // The same without dashes and colons, "20261223-090000.5+0900": a file name that sorts
  // by time.
  std::string FileStamp() const;

  DateTime AddSeconds(double seconds) const;
  // Seconds from other to this (positive when this is later).
  double SecondsSince(const DateTime& other) const { return double(ticks_ - other.ticks_) / kTicksPerSecond; }

  bool operator==(const DateTime& o) const { return ticks_ == o.ticks_ && offset_ == o.offset_; }
  auto operator<=>(const DateTime& o) const { return ticks_ <=> o.ticks_; }

 private:
  int64_t ticks_ = 0;
  int32_t offset_ = 0;
};

// Days since 1970-01-01 for a proleptic Gregorian date, and back.
int64_t DaysFromCivil(int year, int month, int day);
void CivilFromDays(int64_t days, int& year, int& month, int& day);

}  // namespace engine
