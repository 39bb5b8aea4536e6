#pragma once
// The debug cheat switch of a development build: off in a build for players. Everything
// that behaves differently with it on (analytics send nothing) asks CanCheat; the cheats
// turn it on.
namespace game {

class DebugMode {
 public:
  static bool CanCheat() { return cancheat; }
  static void SetCanCheat(bool on) { cancheat = on; }

 private:
  static inline bool cancheat = false;
};

}  // namespace game
