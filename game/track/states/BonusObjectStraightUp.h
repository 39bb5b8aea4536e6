/*
 * Binds the shared bonus segment state to the right straight, which leads on to UpperCircle.
 */
#pragma once
#include "game/track/states/CommonBonusObjectSegment.h"

namespace game {

class BonusObjectStraightUp final : public CommonBonusObjectSegment {
 public:
  explicit BonusObjectStraightUp(BonusObject* bonus) : CommonBonusObjectSegment(bonus, eBonusObjectState::StraightUp) {}
};

}  // namespace game
