#pragma once
// Counts heap allocations made through operator new, so a benchmark can show that its
// steady state allocates nothing.
#include <cstdint>

namespace bench {
uint64_t Allocations();
}
