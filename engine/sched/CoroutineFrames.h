#pragma once
// Memory for coroutine frames, kept when a frame ends: sizes are rounded up to classes of
// 64 bytes, and each class keeps the frames freed in it for the next coroutine of that
// size. Frames larger than the largest class come from the heap and go back to it. Safe
// to use from any thread. Under the address sanitizer every frame comes from the heap, so
// that a use after the end of a coroutine is still caught.
#include <cstddef>

namespace engine {

class CoroutineFrames {
 public:
  static void* Take(std::size_t size);
  static void Give(void* frame, std::size_t size) noexcept;
  // How many frames are kept for reuse (for tests).
  static std::size_t Kept();
};

}  // namespace engine
