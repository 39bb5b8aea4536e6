/*
 * Adds the ticks that pace has run since construction to the chosen start, keeping the start's UTC
 * offset.
 */
#include "engine/core/ShiftedWallClock.h"

namespace engine {

ShiftedWallClock::ShiftedWallClock(DateTime start, std::unique_ptr<IWallClock> pace)
    : pace_(std::move(pace)), start_(start), paceStart_(pace_->Now()) {}

DateTime ShiftedWallClock::Now() const {
  const int64_t ran = pace_->Now().UtcTicks() - paceStart_.UtcTicks();
  return DateTime(start_.UtcTicks() + ran, start_.OffsetSeconds()).InTextRange();
}

}  // namespace engine
