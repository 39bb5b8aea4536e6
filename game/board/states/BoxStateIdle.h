#pragma once
// Standing on its place: a tap opens it.
#include "game/board/Box.h"
#include "game/board/states/ABoxState.h"

namespace game {

class BoxStateIdle : public ABoxState {
 public:
  using ABoxState::ABoxState;
  eBoxState State() const override { return eBoxState::Idle; }
  void OnPointerDown(engine::PointerEventData&) override { Box->OpenBox(); }
};

}  // namespace game
