/*
 * Keeps reset callbacks and runs them in the order added.
 */
#include "game/core/Singleton.h"

namespace game {
namespace {
std::vector<SingletonRegistry::Reset>& Resets() {
  // Built on first use, so Add works even during static initialisation.
  static std::vector<SingletonRegistry::Reset> resets;
  return resets;
}
}  // namespace

void SingletonRegistry::Add(Reset reset) { Resets().push_back(reset); }

void SingletonRegistry::ResetAll() {
  for (Reset r : Resets()) r();
}

}  // namespace game
