#include "game/core/IState.h"

namespace game {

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
