#pragma once
// The five-fold profit running: its observers hear that it runs, then the countdown starts.
#include "game/economy/states/CDStateCD.h"

namespace game {

class Profit5XStateCD final : public CDStateCD {
 public:
  using CDStateCD::CDStateCD;
  void StateStart() override;
};

}  // namespace game
