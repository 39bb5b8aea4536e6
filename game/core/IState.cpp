#include "game/core/IState.h"

namespace game {

namespace {

// Free blocks by size class of 16 bytes; larger states go to the heap every time.
constexpr std::size_t kClass = 16, kClasses = 32;
void* gFree[kClasses] = {};

std::size_t ClassOf(std::size_t size) { return (size + kClass - 1) / kClass; }

}  // namespace

// Under the address sanitizer every state gets its own heap block, so a state used after
// its end is still caught.
#if defined(__SANITIZE_ADDRESS__)
constexpr bool kRecycle = false;
#else
constexpr bool kRecycle = true;
#endif

void* IState::operator new(std::size_t size) {
  const std::size_t c = ClassOf(size);
  if (!kRecycle) return ::operator new(size);
  if (c >= kClasses) return ::operator new(size);
  if (void* block = gFree[c]) {
    gFree[c] = *static_cast<void**>(block);
    return block;
  }
  return ::operator new(c* kClass);
}

void IState::operator delete(void* p, std::size_t size) {
  const std::size_t c = ClassOf(size);
  if (!kRecycle) return ::operator delete(p);
  if (c >= kClasses) return ::operator delete(p);
  *static_cast<void**>(p) = gFree[c];
  gFree[c] = p;
}

IStateContext::~IStateContext() { End(); }

// The leaving state stops being current before its end runs, so it is ended exactly once
// even if that end switches the machine again; whatever such a switch made current is
// ended in turn before the new state goes in. A state that switches from its own start
// is simply followed by the newer one.
void IStateContext::SetState(std::unique_ptr<IState> state) {
  Step([&] {
    while (state_) {
      IState* leaving = state_.get();
      retired_.push_back(std::move(state_));
      leaving->StateEnd();
    }
    state_ = std::move(state);
    if (state_) state_->StateStart();
  });
}

void IStateContext::StateUpdate() {
  if (!state_) return;
  Step([&] { state_->StateUpdate(); });
}

}  // namespace game
