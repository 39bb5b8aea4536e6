#pragma once
// The boost is not running.
#include "game/economy/states/ICDState.h"

namespace game {

class CDStateIdle : public ICDState {
 public:
  using ICDState::ICDState;
  eCoolDownStateNow State() const override { return eCoolDownStateNow::Idle; }
};

}  // namespace game
