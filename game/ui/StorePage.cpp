/*
 * Passes the settings' package to the phone layer; without an engine it returns false.
 */
#include "game/ui/StorePage.h"

#include "engine/Engine.h"
#include "game/save/SettingsSystem.h"

namespace game {

bool OpenStorePage() {
  engine::Engine* e = engine::Engine::Current();
  return e && e->phone.OpenStorePage(SettingsSystem::StorePackage());
}

}  // namespace game
