#include "engine/sched/CoroutineFrames.h"

#include <array>
#include <mutex>
#include <new>

#include "engine/sched/Promise.h"

namespace engine {
namespace {

constexpr std::size_t kClassBytes = 64;
constexpr std::size_t kClasses = 64;  // frames up to 4 KB are kept

// A kept frame holds the link to the next one of its class.
struct KeptFrame {
  KeptFrame* next;
};

struct Store {
  std::mutex mutex;
  std::array<KeptFrame*, kClasses> lists{};
  std::size_t count = 0;
};

// Never destroyed: frames may end during static destruction, after any order of it.
Store& TheStore() {
  static Store* store = new Store;
  return *store;
}

#if defined(__SANITIZE_ADDRESS__)
constexpr bool kKeepFrames = false;
#else
constexpr bool kKeepFrames = true;
#endif

std::size_t ClassOf(std::size_t size) { return (size + kClassBytes - 1) / kClassBytes - 1; }

}  // namespace

void* CoroutineFrames::Take(std::size_t size) {
  const std::size_t c = ClassOf(size);
  if (!kKeepFrames || c >= kClasses) return ::operator new(size);
  Store& store = TheStore();
  {
    std::lock_guard lock(store.mutex);
    if (KeptFrame* k = store.lists[c]) {
      store.lists[c] = k->next;
      --store.count;
      return k;
    }
  }
  return ::operator new((c + 1) * kClassBytes);
}

void CoroutineFrames::Give(void* frame, std::size_t size) noexcept {
  const std::size_t c = ClassOf(size);
  if (!kKeepFrames || c >= kClasses) return ::operator delete(frame);
  Store& store = TheStore();
  std::lock_guard lock(store.mutex);
  store.lists[c] = new (frame) KeptFrame{store.lists[c]};
  ++store.count;
}

std::size_t CoroutineFrames::Kept() {
  Store& store = TheStore();
  std::lock_guard lock(store.mutex);
  return store.count;
}

void* PromiseBase::operator new(std::size_t size) { return CoroutineFrames::Take(size); }
void PromiseBase::operator delete(void* frame, std::size_t size) noexcept { CoroutineFrames::Give(frame, size); }

}  // namespace engine
