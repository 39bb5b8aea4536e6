#pragma once
// A bird saved as running goes back onto the track from its runner record.
#include "game/birds/states/CommonStartRun.h"

namespace game {

class BirdStateRecoverRun : public CommonStartRun {
 public:
  using CommonStartRun::CommonStartRun;
  eBirdState State() const override { return eBirdState::RecoverRun; }
  void SetBirdFly() override { SetBirdFlyFromSave(); }
};

}  // namespace game
