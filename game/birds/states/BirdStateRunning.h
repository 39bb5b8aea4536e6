/*
 * Reports Running, one of the values that merge checks and TakeOver look for.
 */
#pragma once
#include "game/birds/states/CommonRunning.h"

namespace game {

class BirdStateRunning : public CommonRunning {
 public:
  using CommonRunning::CommonRunning;
  eBirdState State() const override { return eBirdState::Running; }
};

}  // namespace game
