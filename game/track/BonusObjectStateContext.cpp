/*
 * Plugs the bonus object into the shared state machine, supplying the factory that turns a segment
 * value into the matching state object.
 */
#include "game/track/BonusObjectStateContext.h"

#include "game/track/BonusObject.h"
#include "game/track/states/BonusObjectDownCircle.h"
#include "game/track/states/BonusObjectStraightDown.h"
#include "game/track/states/BonusObjectStraightUp.h"
#include "game/track/states/BonusObjectUpperCircle.h"

namespace game {

// The bonus object passes its own address from a member initialiser, while it is still under
// construction; here the pointer is only handed on.
BonusObjectStateContext::BonusObjectStateContext(BonusObject* bonus)
    : StateContext(bonus, &BonusObjectStateContext::NewBonusObjectState, eBonusObjectState::None) {}

std::unique_ptr<ABonusObjectState> BonusObjectStateContext::NewBonusObjectState(BonusObject& bonus,
                                                                                eBonusObjectState state) {
  switch (state) {
    case eBonusObjectState::StraightUp: return std::make_unique<BonusObjectStraightUp>(&bonus);
    case eBonusObjectState::UpperCircle: return std::make_unique<BonusObjectUpperCircle>(&bonus);
    case eBonusObjectState::StraightDown: return std::make_unique<BonusObjectStraightDown>(&bonus);
    case eBonusObjectState::DownCircle: return std::make_unique<BonusObjectDownCircle>(&bonus);
    // None lands here too, so the factory returns a non-null state for each value.
    default: return std::make_unique<BonusObjectState>(&bonus);
  }
}

}  // namespace game
