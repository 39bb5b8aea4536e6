#pragma once
// The speed-up idle: its observers hear that it does not run.
#include "game/economy/states/CDStateIdle.h"

namespace game {

class SpeedUpStateIdle final : public CDStateIdle {
 public:
  using CDStateIdle::CDStateIdle;
  void StateStart() override;
};

}  // namespace game
