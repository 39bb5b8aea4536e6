#pragma once
// The boost runs: a countdown, one step per frame tick, until no time is left; then the
// boost goes idle. The frame count never ends it before its end time: when the count
// reaches zero the seconds are read from the clock again.
#include "engine/sched/Async.h"
#include "engine/sched/ScopedRoutine.h"
#include "game/economy/states/ICDState.h"

namespace game {

class CDStateCD : public ICDState {
 public:
  using ICDState::ICDState;
  eCoolDownStateNow State() const override { return eCoolDownStateNow::CD; }
  void StateStart() override;
  void StateEnd() override { RunCDCoutoutine.Reset(); }

  engine::ScopedRoutine RunCDCoutoutine;

 private:
  // Reaches this state through its owner after every wait: the routine ends with it.
  static engine::Async<void> RunCD(game::CoolDownSystem* owner);
};

}  // namespace game
