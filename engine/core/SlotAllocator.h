#pragma once
// Slots reused through a free list: the tables of routines, timers and tweens grow to
// their working size once and then allocate nothing.
#include <cstdint>
#include <string>
#include <vector>

#include "engine/core/Assert.h"

namespace engine {

template <class Container>
uint32_t AcquireSlot(Container& slots, std::vector<uint32_t>& freeSlots) {
  if (!freeSlots.empty()) {
    const uint32_t index = freeSlots.back();
    freeSlots.pop_back();
    FL_ASSERT_MSG(index < slots.size(),
                  "the free list names slot " + std::to_string(index) + " of " + std::to_string(slots.size()));
    return index;
  }
  slots.emplace_back();
  return static_cast<uint32_t>(slots.size() - 1);
}

}  // namespace engine
