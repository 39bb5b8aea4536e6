/*
 * Connects the game to the executable: it sets the cheat switch, registers the scenes and loads
 * the first, then answers the harness's requests for a state dump and for pointer targets. Most of
 * the dump and all targets come from the play functions in GameDump; loading state, save, settings
 * and language are added here. MakeContent chooses between this game and the engine test scene.
 */
#include "app/FeatherloopGame.h"
#include "app/GameDump.h"
#include "app/PopupDump.h"

#include <cmath>
#include "app/testscene/EngineTestScene.h"

#include "engine/ui/Label.h"
#include "game/board/Place.h"
#include "game/board/PlaceGroup.h"
#include "game/core/DebugMode.h"
#include "game/economy/ValueSystem.h"
#include "game/save/PlayerDataSystem.h"
#include "game/save/SettingsSystem.h"
#include "game/scene/GameScenes.h"
#include "game/scene/GameSystem.h"
#include "game/scene/SceneLoaderAsync.h"
#include "game/track/BirdFlyGroup.h"
#include "game/ui/hud/CanvasMain.h"
#include "game/ui/hud/CanvasTop.h"
#include "game/ui/hud/CanvasTopLeft.h"

namespace app {

void FeatherloopGame::Install(engine::Engine& e) {
  // Set before the first scene loads, so code run by that load already sees this run's switch.
  game::DebugMode::SetCanCheat(cheats_);
  game::RegisterGameScenes(e);
  e.scenes.LoadSceneNow(0);
}

void FeatherloopGame::Dump(engine::Engine& e, nlohmann::json& out) {
  const auto* system = game::GameSystem::HasInstance() ? game::GameSystem::Instance() : nullptr;
  // False, not left out, while there is no game system.
  out["started"] = system && system->IsStarted();
  DumpPlay(out);
  DumpPopups(out);
  const auto* loader = e.scenes.FindComponent<game::SceneLoaderAsync>();
  out["loading"] = {{"visible", loader && !loader->IsHidden()}, {"progress", loader ? loader->TempPercentage : 0.0f}};
  // The save text is parsed back into JSON so that it nests as a tree instead of one long string.
  if (game::PlayerDataSystem::HasInstance())
    out["save"] = nlohmann::json::parse(game::SaveText(game::PlayerDataSystem::Instance().Data()));
  nlohmann::json settings = nlohmann::json::object();
  engine::SettingsStore& store = game::SettingsSystem::Store();
  for (const std::string& key : store.Keys()) {
    // The integer lookup comes first and keeps numbers as JSON numbers; a key without one is
    // written as a string.
    if (auto i = store.FindInt(key))
      settings[key] = *i;
    else
      settings[key] = store.GetString(key);
  }
  // The slots of this run's mode: the settings-store keys, or the two files with --dev.
  out["saveSlotsEqual"] = game::SLMaster::GetSLMaster()->SlotsEqual();
  out["settings"] = std::move(settings);
  out["language"] = game::LanguageName(game::SettingsSystem::NowLanguage());
}

std::optional<engine::Vec3> FeatherloopGame::Target(engine::Engine&, const std::string& what, int index) {
  return PlayTarget(what, index);
}

std::unique_ptr<GameContent> MakeContent(const Options& options) {
  if (options.testScene) return std::make_unique<EngineTestScene>();
  return std::make_unique<FeatherloopGame>(options.cheats);
}

}  // namespace app
