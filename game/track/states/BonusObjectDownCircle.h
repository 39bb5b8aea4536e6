/*
 * Binds the shared bonus segment state to the lower semicircle, which leads back to StraightUp.
 */
#pragma once
#include "game/track/states/CommonBonusObjectSegment.h"

namespace game {

class BonusObjectDownCircle final : public CommonBonusObjectSegment {
 public:
  explicit BonusObjectDownCircle(BonusObject* bonus) : CommonBonusObjectSegment(bonus, eBonusObjectState::DownCircle) {}
};

}  // namespace game
