#pragma once
// Names one routine of the scheduler: its slot and the slot's generation, so a handle
// kept after the routine ended never reaches the routine that reuses the slot.
#include <cstdint>

namespace engine {

struct RoutineHandle {
  uint32_t slot = UINT32_MAX;
  uint32_t generation = 0;
  bool Valid() const { return slot != UINT32_MAX; }
  bool operator==(const RoutineHandle&) const = default;
};

}  // namespace engine
