#include "AllocationCounter.h"

#include <atomic>
#include <cstdlib>
#include <new>

namespace {
std::atomic<uint64_t> gAllocations{0};
void Count() { gAllocations.fetch_add(1, std::memory_order_relaxed); }
}  // namespace

namespace bench {
uint64_t Allocations() { return gAllocations.load(std::memory_order_relaxed); }
}  // namespace bench

#if defined(__SANITIZE_ADDRESS__)
// The sanitizer owns malloc: only operator new is counted there.
namespace {
void* Allocate(std::size_t size) {
  Count();
  return std::malloc(size);
}
}  // namespace
#else
// glibc's own entry points, which these definitions of malloc, calloc and realloc count and
// pass on to; free goes straight back. Every library of the process (GMP, HarfBuzz, SQLite)
// reaches these in place of the C library's.
extern "C" {
void* __libc_malloc(std::size_t size) noexcept;
void* __libc_calloc(std::size_t count, std::size_t size) noexcept;
void* __libc_realloc(void* p, std::size_t size) noexcept;
void __libc_free(void* p) noexcept;

void* malloc(std::size_t size) noexcept {
  Count();
  return __libc_malloc(size);
}
void* calloc(std::size_t count, std::size_t size) noexcept {
  Count();
  return __libc_calloc(count, size);
}
void* realloc(void* p, std::size_t size) noexcept {
  Count();
  return __libc_realloc(p, size);
}
void free(void* p) noexcept { __libc_free(p); }
}
namespace {
// Counted once: here, not again in malloc.
void* Allocate(std::size_t size) {
  Count();
  return __libc_malloc(size);
}
}  // namespace
#endif

void* operator new(std::size_t size) {
  if (void* p = Allocate(size ? size : 1)) return p;
  throw std::bad_alloc();
}
void* operator new[](std::size_t size) { return operator new(size); }
void operator delete(void* p) noexcept { std::free(p); }
void operator delete[](void* p) noexcept { std::free(p); }
void operator delete(void* p, std::size_t) noexcept { std::free(p); }
void operator delete[](void* p, std::size_t) noexcept { std::free(p); }
