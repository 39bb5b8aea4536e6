/*
 * Binds the shared bonus segment state to the left straight, which leads on to DownCircle.
 */
#pragma once
#include "game/track/states/CommonBonusObjectSegment.h"

namespace game {

class BonusObjectStraightDown final : public CommonBonusObjectSegment {
 public:
  explicit BonusObjectStraightDown(BonusObject* bonus)
      : CommonBonusObjectSegment(bonus, eBonusObjectState::StraightDown) {}
};

}  // namespace game
