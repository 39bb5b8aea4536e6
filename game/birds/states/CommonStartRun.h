#pragma once
// Going onto the track: the look goes, the ghost shows, and once the runner exists the
// bird is running.
#include "game/birds/states/ABirdState.h"

namespace game {

class CommonStartRun : public ABirdState {
 public:
  using ABirdState::ABirdState;
  void StateStart() override;
  virtual eBirdState NextState() const { return eBirdState::Running; }
  virtual void SetBirdFly();

 protected:
  void SetBirdFlyFromSave();
};

}  // namespace game
