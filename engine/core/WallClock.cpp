/*
 * Reads the system clock as 100-nanosecond ticks and pairs them with the local UTC offset.
 */
#include "engine/core/WallClock.h"

#include <chrono>
#include <ctime>

namespace engine {

DateTime SystemWallClock::Now() const {
  using namespace std::chrono;
  const auto now = system_clock::now();
  const int64_t ticks = duration_cast<duration<int64_t, std::ratio<1, 10'000'000>>>(now.time_since_epoch()).count();
  const std::time_t seconds = system_clock::to_time_t(now);
  std::tm local{};
  // The offset is looked up for this very instant, so daylight saving is included.
  localtime_r(&seconds, &local);
  return DateTime(ticks, static_cast<int32_t>(local.tm_gmtoff)).InTextRange();
}

}  // namespace engine
