/*
 * Binds the shared bonus segment state to the upper semicircle, which leads on to StraightDown.
 */
#pragma once
#include "game/track/states/CommonBonusObjectSegment.h"

namespace game {

class BonusObjectUpperCircle final : public CommonBonusObjectSegment {
 public:
  explicit BonusObjectUpperCircle(BonusObject* bonus)
      : CommonBonusObjectSegment(bonus, eBonusObjectState::UpperCircle) {}
};

}  // namespace game
