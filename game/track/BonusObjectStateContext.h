#pragma once
// Holds the bonus object's current segment state; every entry makes a fresh state object.
#include <memory>

#include "game/core/StateContext.h"
#include "game/track/eBonusObjectState.h"
#include "game/track/states/ABonusObjectState.h"

namespace game {

class BonusObject;

class BonusObjectStateContext : public StateContext<BonusObject, eBonusObjectState, ABonusObjectState> {
 public:
  explicit BonusObjectStateContext(BonusObject* bonus);
  // The machine's factory; any other value makes the do-nothing BonusObjectState.
  static std::unique_ptr<ABonusObjectState> NewBonusObjectState(BonusObject& bonus, eBonusObjectState state);
};

}  // namespace game
