#pragma once
// What the bonus object's four loop states share, as the runners' do: each tick runs the
// segment and, at its end, switches to the next one; leaving snaps the object onto the
// segment's end.
#include "game/track/eBonusObjectState.h"
#include "game/track/states/ABonusObjectState.h"

namespace game {

class CommonBonusObjectSegment : public ABonusObjectState {
 public:
  CommonBonusObjectSegment(BonusObject* bonus, eBonusObjectState segment)
      : ABonusObjectState(bonus), segment_(segment) {}
  eBonusObjectState State() const override { return segment_; }
  void StateStart() override {}
  void StateUpdate() override;
  void StateEnd() override;

 private:
  eBonusObjectState segment_;
};

}  // namespace game
