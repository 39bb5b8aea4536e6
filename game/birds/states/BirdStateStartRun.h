/*
 * Reports StartRun and keeps the inherited SetBirdFly, which BirdStateRecoverRun replaces.
 */
#pragma once
#include "game/birds/states/CommonStartRun.h"

namespace game {

class BirdStateStartRun : public CommonStartRun {
 public:
  using CommonStartRun::CommonStartRun;
  eBirdState State() const override { return eBirdState::StartRun; }
};

}  // namespace game
