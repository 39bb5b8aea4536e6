#pragma once
// The base of the bonus object's states: each has its eBonusObjectState and acts on its
// bonus object.
#include "game/core/IState.h"
#include "game/track/eBonusObjectState.h"

namespace game {

class BonusObject;

class ABonusObjectState : public IState {
 public:
  explicit ABonusObjectState(BonusObject* bonus);
  virtual eBonusObjectState State() const { return eBonusObjectState::None; }
  BonusObject& Bonus() const;
};

// The do-nothing state: off the track.
class BonusObjectState final : public ABonusObjectState {
 public:
  using ABonusObjectState::ABonusObjectState;
  void StateStart() override {}
  void StateUpdate() override {}
  void StateEnd() override {}
};

}  // namespace game
