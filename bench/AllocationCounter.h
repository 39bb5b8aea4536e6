#pragma once
// Counts heap allocations, so a benchmark can show that its steady state allocates
// nothing. Counted where the C library hands out memory (malloc, calloc, realloc) and at
// operator new: GMP, HarfBuzz and the C library itself allocate without operator new.
#include <cstdint>

namespace bench {
uint64_t Allocations();
}
