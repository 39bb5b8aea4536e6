#pragma once
// A picked-up bird follows the finger; the places it could merge with light up and the
// sell area answers (not for the player's highest bird).
#include "game/birds/states/ABirdState.h"

namespace game {

class CommonDrag : public ABirdState {
 public:
  using ABirdState::ABirdState;
  void StateStart() override;
  void StateEnd() override;
  void OnDrag(engine::PointerEventData& e) override;
};

}  // namespace game
