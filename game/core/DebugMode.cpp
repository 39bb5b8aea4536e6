/*
 * One static switch gates both cheats. Start and ConnectCloneAllDifferent read it once to show and
 * wire their buttons, so it must be set before they run; the cheats test it again when called.
 */
#include "game/core/DebugMode.h"

#include "CheatsBuilt.h"

#include "engine/core/Log.h"
#include "engine/scene/Ref.h"
#include "engine/ui/Button.h"
#include "game/core/Singleton.h"

namespace game {

bool DebugMode::CheatsBuilt() { return FEATHERLOOP_CHEATS_BUILT == 1; }

void DebugMode::SetCanCheat(bool on) {
  // The static registers the reset once, however often this runs; the comma gives it a value,
  // since Add returns void.
  static const bool registered = (SingletonRegistry::Add([] { cancheat = false; }), true);
  (void)registered;
  cancheat = on && CheatsBuilt();
  if (cancheat) engine::Log::Info("DebugMode: the cheats are on");
}

void DebugMode::Start() {
  if (!AddMoneyCheatButton) return;
  AddMoneyCheatButton->Object().SetActive(CanCheat());
  if (!CanCheat()) return;
  // A click after this object is gone finds the Ref empty and does nothing.
  AddMoneyCheatButton->AddListener([self = engine::Ref(*this)] {
    if (DebugMode* mode = self.Get()) mode->CheatAddMoney();
  });
}

void DebugMode::ConnectCloneAllDifferent(engine::Button& button) {
  button.Object().SetActive(CanCheat());
  if (!CanCheat()) return;
  button.AddListener([self = engine::Ref(*this)] {
    if (DebugMode* mode = self.Get()) mode->CloneAllDifferent();
  });
}

void DebugMode::CheatAddMoney() {
  if (!CanCheat() || !cheats) return;
  cheats->AddMoney(BigFloat(CHEAT_MONEY));
}

void DebugMode::CloneAllDifferent() {
  if (!CanCheat() || !cheats) return;
  cheats->CloneAllDifferent();
}

}  // namespace game
