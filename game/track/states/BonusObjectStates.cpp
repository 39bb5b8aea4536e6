/*
 * Takes the bonus object round the loop by converting its state to the shared segment numbers and
 * back, so NextSegment sets its order too: DownCircle, 4, leads to StraightUp, 1.
 */
#include "game/track/BonusObject.h"
#include "game/track/states/ABonusObjectState.h"
#include "game/track/states/CommonBonusObjectSegment.h"

namespace game {

ABonusObjectState::ABonusObjectState(BonusObject* bonus) : IState(bonus) {}
BonusObject& ABonusObjectState::Bonus() const { return *static_cast<BonusObject*>(StateObject); }

void CommonBonusObjectSegment::StateUpdate() {
  BonusObject& b = Bonus();
  const eAnimalRunState segment = SegmentOf(segment_);
  b.RunSegment(segment);
  if (b.ArrivedAtEndOf(segment)) b.SetState(BonusObjectStateOf(NextSegment(segment)));
}

void CommonBonusObjectSegment::StateEnd() { Bonus().SetRunEndPosition(SegmentOf(segment_)); }

}  // namespace game
