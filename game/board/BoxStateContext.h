#pragma once
// Holds the box's current state; every entry makes a fresh state object.
#include <memory>

#include "engine/input/PointerEventData.h"
#include "game/board/states/ABoxState.h"
#include "game/core/StateContext.h"

namespace game {

class Box;

class BoxStateContext : public StateContext<Box, eBoxState, ABoxState> {
 public:
  explicit BoxStateContext(game::Box* box);
  // The machine's factory; any other value makes the neutral BoxState.
  static std::unique_ptr<ABoxState> NewBoxState(game::Box& box, eBoxState state);
  std::unique_ptr<ABoxState> GetBoxState(eBoxState state) const { return NewState(state); }
  void OnPointerDown(engine::PointerEventData& e) { Send(&ABoxState::OnPointerDown, e); }

  game::Box* Box;
};

}  // namespace game
