#pragma once
// A boost's states: idle, or running (CD) until the end time. Each knows the seconds left,
// read from the clock (negative once the end has passed).
#include "game/core/IState.h"

namespace game {

class CoolDownSystem;

enum class eCoolDownStateNow : int { Idle = 0, CD = 1 };

class ICDState : public IState {
 public:
  explicit ICDState(game::CoolDownSystem* owner);
  virtual eCoolDownStateNow State() const = 0;
  void StateStart() override {}
  void StateEnd() override {}
  // Boosts count down in their own routine, not in a frame step.
  void StateUpdate() override {}
  // CDSecond = seconds from now to the owner's end time.
  virtual void UpdateCD() { CDSecond = CDSecondMath(); }
  double CDSecondMath() const;

  game::CoolDownSystem* CoolDownSystem;  // the owner
  double CDSecond = 0;
};

}  // namespace game
