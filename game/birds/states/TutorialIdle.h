#pragma once
// Idle in the tutorial: it can be picked up once both tutorial birds are bought, and it
// tells the sale lesson when it becomes idle.
#include "game/birds/states/ABirdState.h"

namespace game {

class TutorialIdle : public ABirdState {
 public:
  using ABirdState::ABirdState;
  eBirdState State() const override { return eBirdState::TutorialIdle; }
  void StateStart() override;
  void OnPointerDown(engine::PointerEventData& e) override;
};

}  // namespace game
