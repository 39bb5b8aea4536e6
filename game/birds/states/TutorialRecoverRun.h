/*
 * Brings a tutorial runner back from the place's saved record instead of starting it where the
 * visual is.
 */
#pragma once
#include "game/birds/states/CommonStartRun.h"

namespace game {

class TutorialRecoverRun : public CommonStartRun {
 public:
  using CommonStartRun::CommonStartRun;
  eBirdState State() const override { return eBirdState::TutorialRecoverRun; }
  eBirdState NextState() const override { return eBirdState::TutorialRunning; }
  void SetBirdFly() override { SetBirdFlyFromSave(); }
};

}  // namespace game
