#pragma once
// The five-fold profit idle: its observers hear that it does not run.
#include "game/economy/states/CDStateIdle.h"

namespace game {

class Profit5XStateIdle final : public CDStateIdle {
 public:
  using CDStateIdle::CDStateIdle;
  void StateStart() override;
};

}  // namespace game
