#include "engine/platform/SdlLargeBlocks.h"

#include <SDL.h>
#include <malloc.h>
#include <sys/mman.h>

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <mutex>

namespace engine {
namespace {

struct Mapped {
  void* at;
  size_t length;
};

// The blocks mapped now, packed at the front. SDL frees from the loading thread too.
std::mutex mutex;
Mapped mapped[SdlLargeBlocks::kMaxMapped];
size_t mappedCount = 0;

size_t RoundUp(size_t size) {
  return (size + SdlLargeBlocks::kLarge - 1) / SdlLargeBlocks::kLarge * SdlLargeBlocks::kLarge;
}

// Whole huge pages, aligned to one so that the kernel can back every page with one.
void* MapAligned(size_t length) {
  constexpr size_t kHuge = SdlLargeBlocks::kLarge;
  void* raw = mmap(nullptr, length + kHuge, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
  if (raw == MAP_FAILED) return nullptr;
  const uintptr_t start = reinterpret_cast<uintptr_t>(raw);
  const uintptr_t aligned = (start + kHuge - 1) & ~uintptr_t(kHuge - 1);
  if (aligned > start) munmap(raw, aligned - start);
  const uintptr_t end = aligned + length, rawEnd = start + length + kHuge;
  if (rawEnd > end) munmap(reinterpret_cast<void*>(end), rawEnd - end);
  void* block = reinterpret_cast<void*>(aligned);
  madvise(block, length, MADV_HUGEPAGE);  // a hint: without huge pages it is an ordinary mapping
  return block;
}

// Its mapped length, 0 when it is no block of ours; forgotten when asked.
size_t Find(void* p, bool forget) {
  const std::lock_guard lock(mutex);
  for (size_t i = 0; i < mappedCount; ++i) {
    if (mapped[i].at != p) continue;
    const size_t length = mapped[i].length;
    if (forget) mapped[i] = mapped[--mappedCount];
    return length;
  }
  return 0;
}

// Null when it cannot be mapped or kept track of: the C library's then.
void* MapLarge(size_t size) {
  const size_t length = RoundUp(size);
  {
    const std::lock_guard lock(mutex);
    if (mappedCount == SdlLargeBlocks::kMaxMapped) return nullptr;
  }
  void* block = MapAligned(length);
  if (!block) return nullptr;
  const std::lock_guard lock(mutex);
  if (mappedCount == SdlLargeBlocks::kMaxMapped) {
    munmap(block, length);
    return nullptr;
  }
  mapped[mappedCount++] = {block, length};
  return block;
}

void* Malloc(size_t size) {
  if (size >= SdlLargeBlocks::kLarge)
    if (void* block = MapLarge(size)) return block;
  return std::malloc(size);
}

// Fresh mapped pages are zero already.
void* Calloc(size_t count, size_t size) {
  if (size != 0 && count > SIZE_MAX / size) return nullptr;
  if (count * size >= SdlLargeBlocks::kLarge)
    if (void* block = MapLarge(count * size)) return block;
  return std::calloc(count, size);
}

void Free(void* p) {
  if (!p) return;
  if (const size_t length = Find(p, true)) return (void)munmap(p, length);
  std::free(p);
}

void* Realloc(void* p, size_t size) {
  if (!p) return Malloc(size);
  const size_t length = Find(p, false);
  if (length == 0 && size < SdlLargeBlocks::kLarge) return std::realloc(p, size);
  if (length != 0 && size <= length && size >= SdlLargeBlocks::kLarge) return p;  // still fits
  void* moved = Malloc(size);
  if (!moved) return nullptr;
  std::memcpy(moved, p, std::min(size, length != 0 ? length : malloc_usable_size(p)));
  Free(p);
  return moved;
}

}  // namespace

void SdlLargeBlocks::Install() { SDL_SetMemoryFunctions(Malloc, Calloc, Realloc, Free); }

size_t SdlLargeBlocks::MappedNow() {
  const std::lock_guard lock(mutex);
  return mappedCount;
}

}  // namespace engine
