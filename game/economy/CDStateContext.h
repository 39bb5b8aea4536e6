#pragma once
// A boost's machine: idle or running, one fresh state object at a time, made by the
// boost's own classes (CoolDownSystem::NewCDState). Before Init it holds no state and
// reports Idle.
#include <memory>

#include "game/core/StateContext.h"
#include "game/economy/states/ICDState.h"

namespace game {

class CDStateContext : public StateContext<CoolDownSystem, eCoolDownStateNow, ICDState, eCoolDownStateNow::Idle> {
 public:
  explicit CDStateContext(game::CoolDownSystem* owner);
  ICDState* CDState() const { return Current(); }
  // The running state re-reads its seconds from the clock; idle has none to read.
  void UpdateCD() {
    if (ICDState* s = Current()) s->UpdateCD();
  }

 private:
  static std::unique_ptr<ICDState> NewState(game::CoolDownSystem& owner, eCoolDownStateNow state);
};

}  // namespace game
