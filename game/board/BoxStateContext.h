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

  // The typed pointer is the installed state object, so the value the context reports is
  // the current state's (checked between frames while checked invariants are on).
  bool ReportsCurrentState() const { return State() == current_; }

 private:
  ABoxState* current_ = nullptr;
};

}  // namespace game
