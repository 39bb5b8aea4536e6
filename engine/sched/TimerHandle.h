#pragma once
// Names one pending timer: its slot and the slot's generation, so a stale handle does
// nothing to the timer that reuses the slot.
#include <cstdint>

namespace engine {

struct TimerHandle {
  uint32_t slot = UINT32_MAX;
  uint32_t generation = 0;
  bool Valid() const { return slot != UINT32_MAX; }
  bool operator==(const TimerHandle&) const = default;
};

}  // namespace engine
