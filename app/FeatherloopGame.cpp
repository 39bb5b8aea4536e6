#include "app/FeatherloopGame.h"

#include <cmath>
#include "app/testscene/EngineTestScene.h"

#include "engine/ui/Label.h"
#include "game/board/Place.h"
#include "game/board/PlaceGroup.h"
#include "game/core/GameScenes.h"
#include "game/core/GameSystem.h"
#include "game/core/SceneLoaderAsync.h"
#include "game/economy/ValueSystem.h"
#include "game/save/PlayerDataSystem.h"
#include "game/save/SettingsSystem.h"
#include "game/track/BirdFlyGroup.h"
#include "game/ui/hud/CanvasMain.h"
#include "game/ui/hud/CanvasTop.h"
#include "game/ui/hud/CanvasTopLeft.h"

namespace app {

void FeatherloopGame::Install(engine::Engine& e) {
  game::RegisterGameScenes(e);
  e.scenes.LoadSceneNow(0);
}

void FeatherloopGame::Dump(engine::Engine& e, nlohmann::json& out) {
  const auto* system = game::GameSystem::HasInstance() ? game::GameSystem::Instance() : nullptr;
  out["started"] = system && system->IsStarted();
  if (game::ValueSystem::HasInstance()) {
    const game::ValueSystem& v = game::ValueSystem::Instance();
    out["money"] = v.Money().ToString();
    out["showMoney"] = v.ShowMoney().ToString();
    out["moneyPer"] = v.MoneyPer().ToString();
    out["level"] = v.Level();
    out["exp"] = v.Exp();
  }
  if (system) out["dragging"] = system->IsDragHouse;
  if (const game::BirdFlyGroup* track = system ? system->birdFlyGroup : nullptr) {
    out["canRunPlaceCount"] = track->canRunPlaceCount;
    out["nowRunPlaceCount"] = track->nowRunPlaceCount;
    out["runners"] = nlohmann::json::array();  // the runners join with the running birds
  }
  if (const game::PlaceGroup* board = system ? system->placeGroup : nullptr) {
    // Birds and boxes stand on the places once they exist; until then every place is empty.
    nlohmann::json places = nlohmann::json::array();
    const auto round3 = [](float v) { return std::round(double(v) * 1000) / 1000; };
    for (const game::Place* p : board->Places) {
      const engine::Vec3 pos = p->Object().Position();
      places.push_back({{"id", p->PlaceID},
                        {"bird", nullptr},
                        {"state", nullptr},
                        {"box", nullptr},
                        {"boxBird", nullptr},
                        {"running", false},
                        {"x", round3(pos.x)},
                        {"y", round3(pos.y)},
                        {"scale", round3(p->Object().LocalScale().x)}});
    }
    out["places"] = std::move(places);
  }
  if (const auto* hud = system ? system->canvasMain : nullptr; hud && hud->canvasTop) {
    out["hud"] = {{"money", hud->canvasTop->TextMoney->text},
                  {"moneyPer", hud->canvasTop->TextMoneyPer->text},
                  {"level", hud->canvasTopLeft->TextLevel->text}};
  }
  const auto* loader = e.scenes.FindComponent<game::SceneLoaderAsync>();
  out["loading"] = {{"visible", loader && !loader->IsHidden()}, {"progress", loader ? loader->TempPercentage : 0.0f}};
  if (game::PlayerDataSystem::HasInstance())
    out["save"] = nlohmann::json::parse(game::SaveText(game::PlayerDataSystem::Instance().Data()));
  nlohmann::json settings = nlohmann::json::object();
  engine::SettingsStore& store = game::SettingsSystem::Store();
  for (const std::string& key : store.Keys()) {
    if (auto i = store.FindInt(key))
      settings[key] = *i;
    else
      settings[key] = store.GetString(key);
  }
  out["saveSlotsEqual"] = store.HasKey("GameSave1") && store.GetString("GameSave1") == store.GetString("GameSave2");
  out["settings"] = std::move(settings);
  out["language"] = game::LanguageName(game::SettingsSystem::NowLanguage());
}

std::unique_ptr<GameContent> MakeContent(const Options& options) {
  if (options.testScene) return std::make_unique<EngineTestScene>();
  return std::make_unique<FeatherloopGame>();
}

}  // namespace app
