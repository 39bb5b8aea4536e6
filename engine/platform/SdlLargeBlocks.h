#pragma once
// SDL's memory functions with its large blocks (a texture's pixels, a surface) mapped on
// their own and marked for huge pages: a 20 MB atlas made into a texture is then faulted
// in as ten pages rather than five thousand, and unmapped as fast. Smaller blocks go to
// the C library, as SDL's own functions send them.
#include <cstddef>

namespace engine {

class SdlLargeBlocks {
 public:
  // A block at least this large is mapped on its own (one huge page).
  static constexpr size_t kLarge = size_t(2) << 20;

  // Hands SDL these functions. A block SDL took from the C library before is still given
  // back there, so it may be called at any time; it is meant for the start of main.
  static void Install();

  // How many large blocks are mapped now (at most kMaxMapped; beyond that, the C library's).
  static size_t MappedNow();
  static constexpr size_t kMaxMapped = 64;
};

}  // namespace engine
