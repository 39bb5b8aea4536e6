#pragma once
// Holds the box's current state; every entry makes a fresh state object.
#include <memory>

#include "engine/input/PointerEventData.h"
#include "game/board/states/ABoxState.h"
#include "game/core/IState.h"

namespace game {

class Box;

class BoxStateContext : public IStateContext {
 public:
  explicit BoxStateContext(game::Box* box);
  void SetState(eBoxState state);
  std::unique_ptr<ABoxState> GetBoxState(eBoxState state);
  void OnPointerDown(engine::PointerEventData& e);
  eBoxState StateNow() const { return current_ ? current_->State() : eBoxState::None; }

  game::Box* Box;

 private:
  ABoxState* current_ = nullptr;
};

}  // namespace game
