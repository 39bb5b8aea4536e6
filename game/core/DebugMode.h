#pragma once
// The debug cheat switch of a development build, and its two cheats: a small HUD button
// that adds ten billion, and the options popup's button that fills the board with one
// bird of each level. A build for players is configured without cheats, and there the
// switch never turns on. Everything that behaves differently with it on (analytics send
// nothing) asks CanCheat.
#include <memory>

#include "game/core/IDebugCheats.h"
#include "game/core/SingletonMono.h"

namespace engine {
class Button;
}

namespace game {

class DebugMode : public SingletonMono<DebugMode> {
 public:
  static constexpr long long CHEAT_MONEY = 10'000'000'000LL;

  // This build has the cheats (configured with FEATHERLOOP_CHEATS).
  static bool CheatsBuilt();
  static bool CanCheat() { return cancheat; }
  // The run's switch (--cheats), set before the game starts; a build without cheats
  // keeps it off. Every new run starts with it off.
  static void SetCanCheat(bool on);

  // Shown, and heard, only with the switch on.
  engine::Button* AddMoneyCheatButton = nullptr;
  // What the cheats act on; the scene's assembly sets it.
  std::unique_ptr<IDebugCheats> cheats;

  void CheatAddMoney();
  void CloneAllDifferent();
  // The options popup's cheat object, handed over when the popup starts: shown and
  // running CloneAllDifferent with the switch on, hidden otherwise.
  void ConnectCloneAllDifferent(engine::Button& button);

 protected:
  void Start() override;

 private:
  static inline bool cancheat = false;
};

}  // namespace game
