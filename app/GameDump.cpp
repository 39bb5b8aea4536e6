#include "app/GameDump.h"

#include <cmath>

#include "engine/anim/Animator.h"
#include "engine/render/Camera.h"
#include "engine/ui/Label.h"
#include "game/birds/Bird.h"
#include "game/board/BirdCloner.h"
#include "game/board/Box.h"
#include "game/board/Place.h"
#include "game/board/PlaceGroup.h"
#include "game/board/SellGroup.h"
#include "game/core/DebugMode.h"
#include "game/economy/ValueSystem.h"
#include "game/save/PlayerDataSystem.h"
#include "game/scene/GameSystem.h"
#include "game/track/BirdFly.h"
#include "game/track/BirdFlyGroup.h"
#include "game/tutorial/TutorialSystem.h"
#include "game/ui/DpiSystem.h"
#include "game/ui/hud/CanvasBottom.h"
#include "game/ui/hud/CanvasMain.h"
#include "game/ui/hud/CanvasTop.h"
#include "game/ui/hud/CanvasTopLeft.h"

namespace app {

namespace {

double Round3(float v) { return std::round(double(v) * 1000) / 1000; }

nlohmann::json PlaceJson(const game::Place& p) {
  const engine::Vec3 pos = p.Object().Position();
  nlohmann::json j = {{"id", p.PlaceID},        {"bird", nullptr},    {"state", nullptr},
                      {"box", nullptr},         {"boxBird", nullptr}, {"running", false},
                      {"x", Round3(pos.x)},     {"y", Round3(pos.y)}, {"scale", Round3(p.Object().LocalScale().x)},
                      {"look", p.CurrentLook()}};
  if (const game::Bird* b = p.Bird) {
    j["bird"] = b->ID;
    j["state"] = std::string(game::BirdStateName(b->GetNowState()));
    j["running"] = b->BirdFly != nullptr;
  }
  if (const game::Box* box = p.Box) {
    j["box"] = game::BoxTypeName(box->BoxType);
    j["boxBird"] = box->BirdID;
  }
  return j;
}

void DumpTips(nlohmann::json& out) {
  if (!game::TutorialSystem::HasInstance()) return;
  const game::TutorialSystem& tutorial = game::TutorialSystem::Instance();
  nlohmann::json tips = nlohmann::json::array();
  // Every bit of the set, so a tip added to the flags is listed without a bound to move.
  for (unsigned bit = 1; bit != 0; bit <<= 1)
    if (static_cast<unsigned>(tutorial.featureTip) & bit) {
      const std::string name = game::FeatureTipNames(static_cast<int>(bit));
      if (name != "None") tips.push_back(name);
    }
  out["tips"] = std::move(tips);
  out["featureTip"] = tutorial.featureTip;
  out["currentTip"] = game::FeatureTipNames(tutorial.CurrentTip());
  const engine::Vec3 at = tutorial.FingerPosition();
  out["finger"] = {{"visible", tutorial.FingerVisible()},
                   {"x", Round3(at.x)},
                   {"y", Round3(at.y)},
                   {"state", tutorial.FingerState()}};
}

// The events this run sent, when the engine records them (the headless harness does).
void DumpAnalytics(nlohmann::json& out) {
  const engine::Engine* e = engine::Engine::Current();
  const engine::RecordingAnalytics* record = e ? e->AnalyticsRecord() : nullptr;
  if (!record) return;
  nlohmann::json events = nlohmann::json::array();
  for (const engine::AnalyticsEvent& event : record->Events())
    events.push_back({{"name", event.name}, {"data", event.data}});
  out["analytics"] = std::move(events);
}

// What the platform holds of the game's reminders (the key of each text is in its data).
void DumpReminders(nlohmann::json& out) {
  const engine::Engine* e = engine::Engine::Current();
  if (!e) return;
  nlohmann::json reminders = nlohmann::json::array();
  for (const engine::HeldNotification& h : e->Notifications().Held())
    reminders.push_back({{"fireTime", h.notification.fireTime.ToIso8601()},
                         {"textKey", h.notification.data},
                         {"displayed", h.displayed},
                         {"title", h.notification.title},
                         {"text", h.notification.text},
                         {"channel", h.channel}});
  out["reminders"] = std::move(reminders);
}

// The screen's shape, and the zoom the game's camera shows (none before the game scene).
void DumpDpi(nlohmann::json& out) {
  if (!game::DpiSystem::HasInstance()) return;
  out["dpi"] = {{"class", game::DpiName(game::DpiSystem::Instance().NowDPI())}};
  const auto* system = game::GameSystem::HasInstance() ? game::GameSystem::Instance() : nullptr;
  if (system && system->CameraMain) out["dpi"]["cameraSize"] = Round3(system->CameraMain->orthographicSize);
}

}  // namespace

void DumpPlay(nlohmann::json& out) {
  const auto* system = game::GameSystem::HasInstance() ? game::GameSystem::Instance() : nullptr;
  if (game::ValueSystem::HasInstance()) {
    const game::ValueSystem& v = game::ValueSystem::Instance();
    out["money"] = v.Money().ToString();
    out["showMoney"] = v.ShowMoney().ToString();
    out["moneyPer"] = v.MoneyPer().ToString();
    out["level"] = v.Level();
    out["exp"] = v.Exp();
  }
  if (game::PlayerDataSystem::HasInstance()) {
    // The game's own getters make the scene's record on first access; a read of the dump
    // must not, or the record (and its creation times) would reach the next save.
    const game::SceneData* scene = game::PlayerDataSystem::Instance().FindScene();
    out["maxBird"] = scene ? scene->MaxBird : std::string();
    out["birdHave"] = scene ? scene->BirdHave : std::vector<std::string>{};
  }
  DumpTips(out);
  DumpAnalytics(out);
  DumpReminders(out);
  out["cheats"] = game::DebugMode::CanCheat();
  DumpDpi(out);
  if (!system) return;
  out["dragging"] = system->IsDragHouse;
  if (const game::BirdFlyGroup* track = system->birdFlyGroup) {
    out["canRunPlaceCount"] = track->canRunPlaceCount;
    out["nowRunPlaceCount"] = track->nowRunPlaceCount;
    nlohmann::json runners = nlohmann::json::array();
    for (const game::BirdFly* r : track->BirdFlies) {
      const engine::Vec3 pos = r->Object().Position();
      runners.push_back({{"bird", r->ID},
                         {"state", game::BirdFlyStateName(r->GetState())},
                         {"x", Round3(pos.x)},
                         {"y", Round3(pos.y)},
                         {"speedFactor", Round3(r->SpeedFactor())},
                         {"trail", r->TrailShown()},
                         {"laps", r->laps}});
    }
    out["runners"] = std::move(runners);
  }
  if (const game::PlaceGroup* board = system->placeGroup) {
    nlohmann::json places = nlohmann::json::array();
    for (const game::Place* p : board->Places) places.push_back(PlaceJson(*p));
    out["places"] = std::move(places);
  }
  if (const game::BirdCloner* cloner = system->birdCloner)
    out["spawner"] = game::BirdClonerStateName(cloner->StateNow());
  if (const game::SellGroup* sell = system->sellGroup; sell && sell->animator)
    out["sell"] = sell->animator->CurrentState();
  const game::CanvasMain* hud = system->canvasMain;
  if (!hud || !hud->canvasTop) return;
  out["hud"] = {{"money", hud->canvasTop->TextMoney->text},
                {"moneyPer", hud->canvasTop->TextMoneyPer->text},
                {"level", hud->canvasTopLeft->TextLevel->text}};
  if (const game::CanvasBottom* bottom = hud->canvasBottom) {
    out["hud"]["price"] = bottom->TextLvMinCost->text;
    out["buyCost"] = bottom->MinLvCost.ToString();
    out["buyBird"] = bottom->buyBird;
  }
}

std::optional<engine::Vec3> PlayTarget(const std::string& what, int index) {
  const auto* system = game::GameSystem::HasInstance() ? game::GameSystem::Instance() : nullptr;
  if (!system) return std::nullopt;
  if (what == "place" && system->placeGroup && index >= 0 && size_t(index) < system->placeGroup->Places.size())
    return system->placeGroup->Places[size_t(index)]->Object().Position();
  if (what == "track" && system->birdFlyGroup) return system->birdFlyGroup->Object().Position();
  if (what == "sell" && system->sellGroup) return system->sellGroup->SellPos();
  if (what == "runner" && system->birdFlyGroup && index >= 0 && size_t(index) < system->birdFlyGroup->BirdFlies.size())
    return system->birdFlyGroup->BirdFlies[size_t(index)]->Object().Position();
  return std::nullopt;
}

}  // namespace app
