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

void IStateContext::SetState(std::unique_ptr<IState> state) {
  ++depth_;
  if (state_) state_->StateEnd();
  if (state_) retired_.push_back(std::move(state_));
  state_ = std::move(state);
  if (state_) state_->StateStart();
  if (--depth_ == 0) retired_.clear();
}

void IStateContext::StateUpdate() {
  if (!state_) return;
  ++depth_;
  state_->StateUpdate();
  if (--depth_ == 0) retired_.clear();
}

}  // namespace game
