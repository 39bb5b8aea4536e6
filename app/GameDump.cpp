/*
 * Writes the running game's state as JSON for the harness and finds the world positions it aims
 * at. DumpPlay is the widest entry: it calls DumpPlayerView for the economy, tips, boosts, ads,
 * track and board, then adds decorations, analytics, reminders, screen, shop, board invariants and
 * HUD texts. The helpers write their own keys into the one shared object. Systems that may not
 * exist yet are tested before use, and their keys are then left out or given empty values, so a
 * dump can be taken before the game scene is up.
 */
#include "app/GameDump.h"

#include <cmath>

#include "engine/anim/Animator.h"
#include "engine/render/Camera.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/SceneManager.h"
#include "engine/ui/Label.h"
#include "engine/ui/RectTransform.h"
#include "game/ads/AdsSystem.h"
#include "game/ads/ClientRewarded.h"
#include "game/audio/MusicSystem.h"
#include "game/birds/Bird.h"
#include "game/board/BirdCloner.h"
#include "game/board/BoardInvariants.h"
#include "game/board/Box.h"
#include "game/board/Place.h"
#include "game/board/PlaceGroup.h"
#include "game/board/SellGroup.h"
#include "game/core/DebugMode.h"
#include "game/economy/Profit5XSystem.h"
#include "game/economy/SpeedUpSystem.h"
#include "game/economy/ValueSystem.h"
#include "game/resources/ResourceStation.h"
#include "game/save/PlayerDataSystem.h"
#include "game/save/eFeatureDeco.h"
#include "game/scene/GameSystem.h"
#include "game/tables/BirdTable.h"
#include "game/track/BackgroundSystem.h"
#include "game/track/BirdFly.h"
#include "game/track/BirdFlyGroup.h"
#include "game/track/BonusObject.h"
#include "game/track/FurnitureMilestones.h"
#include "game/tutorial/TutorialSystem.h"
#include "game/ui/DpiSystem.h"
#include "game/ui/ShareNote.h"
#include "game/ui/UIStation.h"
#include "game/ui/hud/CanvasBottom.h"
#include "game/ui/hud/CanvasBottomLeft.h"
#include "game/ui/hud/CanvasBottomRight.h"
#include "game/ui/hud/CanvasMain.h"
#include "game/ui/hud/CanvasTop.h"
#include "game/ui/hud/CanvasTopLeft.h"
#include "game/ui/popups/ElementShop.h"
#include "game/ui/popups/PopupShop.h"

namespace app {

namespace {

// Widens to double before scaling and rounds halves away from zero: 1.23456 gives 1235 after
// rounding and 1.235 in the dump. This keeps float noise out of the compared text.
double Round3(float v) { return std::round(double(v) * 1000) / 1000; }

// The keys are all made first with null or false, so an empty place has the same shape as a full
// one and a reader needn't test for a missing key.
nlohmann::json PlaceJson(const game::Place& p) {
  const engine::Vec3 pos = p.Object().Position();
  nlohmann::json j = {{"id", p.PlaceID},        {"bird", nullptr},    {"state", nullptr},
                      {"box", nullptr},         {"boxBird", nullptr}, {"running", false},
                      {"x", Round3(pos.x)},     {"y", Round3(pos.y)}, {"scale", Round3(p.Object().LocalScale().x)},
                      {"look", p.CurrentLook()}};
  if (const game::Bird* b = p.Bird) {
    j["bird"] = b->ID;
    j["state"] = std::string(game::BirdStateName(b->GetNowState()));
    // A bird counts as running while it is linked to a runner on the track; it still belongs to
    // its place meanwhile.
    j["running"] = b->BirdFly != nullptr;
  }
  if (const game::Box* box = p.Box) {
    j["box"] = game::BoxTypeName(box->BoxType);
    j["boxBird"] = box->BirdID;
  }
  return j;
}

// A missing renderer and a renderer without a sprite both give the empty string.
std::string SpriteName(const engine::SpriteRenderer* r) { return r && r->sprite ? r->sprite->name : std::string(); }

// The decorations owned (bits that are no decoration left out), the album's milestones, and
// what the scene shows of them.
void DumpDecorations(nlohmann::json& out) {
  // Without player data the whole section is left out, the background part included.
  if (!game::PlayerDataSystem::HasInstance()) return;
  nlohmann::json owned = nlohmann::json::array();
  for (game::eFeatureDeco deco : game::kFeatureDecos)
    if (game::BackgroundSystem::HadFurniture(deco)) owned.push_back(game::FeatureDecoName(deco));
  out["decorations"] = std::move(owned);
  out["featureDeco"] = game::PlayerDataSystem::Instance().FeatureDeco();
  const game::ResourceStation& resources = game::ResourceStation::Instance();
  // The table is dereferenced below, so its presence is tested first; until then the album key
  // isn't written here.
  if (resources.HasTable(game::BirdTable::kName)) {
    const game::FurnitureMilestones::States states =
        game::FurnitureMilestones::All(*resources.LoadedTable<game::BirdTable>());
    nlohmann::json milestones = nlohmann::json::array();
    // The states are matched to the decorations by index: entry i of the states belongs to entry i
    // of kFeatureDecos, so the two must keep the same order and the states can't be longer.
    for (size_t i = 0; i < states.size(); ++i)
      milestones.push_back({{"name", game::FeatureDecoName(game::kFeatureDecos[i])},
                            {"state", game::FurnitureMilestones::StateName(states[i])}});
    out["album"]["milestones"] = std::move(milestones);
  }
  const game::BackgroundSystem* background = game::GameSystem::Background();
  if (!background) return;
  nlohmann::json placed = nlohmann::json::array();
  // A decoration without an animator is still listed, with an empty clip and visible false.
  // Visibility asks for the whole chain of parents, so a decoration under a hidden parent counts
  // as hidden.
  for (const auto& [deco, animator] : background->decorations)
    placed.push_back({{"name", game::FeatureDecoName(deco)},
                      {"clip", animator ? animator->CurrentState() : std::string()},
                      {"visible", animator && animator->Object().ActiveInHierarchy()}});
  out["background"] = {{"placed", std::move(placed)},
                       {"startFlag", background->BasicStart && background->BasicStart->ActiveInHierarchy()},
                       {"startPicture", SpriteName(background->startFlag)},
                       {"finishLine", background->BasicGoal && background->BasicGoal->ActiveInHierarchy()},
                       {"shedPicture", SpriteName(background->ShedPicture())}};
}

void DumpTips(nlohmann::json& out) {
  if (!game::TutorialSystem::HasInstance()) return;
  const game::TutorialSystem& tutorial = game::TutorialSystem::Instance();
  nlohmann::json tips = nlohmann::json::array();
  // Every bit of the set, so a tip added to the flags is listed without a bound to move.
  for (unsigned bit = 1; bit != 0; bit <<= 1)
    if (static_cast<unsigned>(tutorial.featureTip) & bit) {
      // The loop ends when the unsigned bit is shifted out at the top and becomes 0. A set of 5
      // visits bits 1 and 4; a bit whose name comes back as "None" is skipped here but still shows
      // in the raw featureTip below.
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
  // Without an engine or a recording the key is left out, which differs from an empty list: that
  // means events are recorded and none has been sent.
  const engine::Engine* e = engine::Engine::Current();
  const engine::RecordingAnalytics* record = e ? e->AnalyticsRecord() : nullptr;
  if (!record) return;
  nlohmann::json events = nlohmann::json::array();
  for (const engine::AnalyticsEvent& event : record->Events())
    events.push_back({{"name", event.name}, {"data", event.data}});
  out["analytics"] = std::move(events);
}

// A boost as the player sees it; its end time as the save holds it (read without making
// the scene's record).
nlohmann::json BoostJson(const game::CoolDownSystem* boost, const game::SceneData* scene,
                         engine::DateTime game::SceneData::*endTime) {
  // Serves both boosts through a pointer to the member that holds the end time. A missing boost
  // reads as not running with 0 seconds left, and the seconds are rounded to thousandths, so
  // 12.3456 becomes 12.346.
  nlohmann::json j = {{"running", boost && boost->IsRunning()},
                      {"secondsLeft", boost ? std::round(boost->SecondsLeft() * 1000) / 1000 : 0.0},
                      {"endTime", nullptr}};
  // Without a scene record the end time stays null. The record and the running boost are separate
  // sources, so one may be present without the other.
  if (scene) j["endTime"] = (scene->*endTime).ToIso8601();
  return j;
}

void DumpBoosts(nlohmann::json& out) {
  // A null record is passed on as it is; BoostJson handles it.
  const game::SceneData* scene =
      game::PlayerDataSystem::HasInstance() ? game::PlayerDataSystem::Instance().FindScene() : nullptr;
  out["boosts"] = {{"speedUp", BoostJson(game::GameSystem::SpeedUp(), scene, &game::SceneData::SpeedUpEndTime)},
                   {"profit5X", BoostJson(game::GameSystem::Profit5X(), scene, &game::SceneData::Profit5XEndTime)}};
}

void DumpAds(nlohmann::json& out) {
  // Default counts stand in while there is no ads system, so the keys are the same in each dump.
  const game::AdsSystem::Counts none;
  const game::AdsSystem::Counts& c = game::AdsSystem::HasInstance() ? game::AdsSystem::Instance().Tally() : none;
  const game::ClientRewarded* client =
      game::AdsSystem::HasInstance() ? game::AdsSystem::Instance().AdsReward.get() : nullptr;
  // "started" tells whether the rewarded client exists; waiting and showing are false without it.
  out["ads"] = {{"requests", c.requests},
                {"shown", c.shown},
                {"granted", c.granted},
                {"timeouts", c.timeouts},
                {"started", client != nullptr},
                {"waiting", client && client->IsWaiting()},
                {"showing", client && client->IsShowing()}};
}

// What the platform holds of the game's reminders (the key of each text is in its data).
void DumpReminders(nlohmann::json& out) {
  const engine::Engine* e = engine::Engine::Current();
  if (!e) return;
  // An engine that holds no reminders gives an empty list; only a missing engine leaves the key
  // out.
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
  // This assignment replaces the whole "dpi" object, so the camera size has to be added after it.
  out["dpi"] = {{"class", game::DpiName(game::DpiSystem::Instance().NowDPI())}};
  const auto* system = game::GameSystem::HasInstance() ? game::GameSystem::Instance() : nullptr;
  if (system && system->CameraMain) out["dpi"]["cameraSize"] = Round3(system->CameraMain->orthographicSize);
}

// The bonus object the spawner sent out, else the pooled one (which keeps its coin taps),
// else none yet.
const game::BonusObject* FindBonus() {
  // Searches the current scenes on each call and keeps no pointer. The result may be an object
  // that is not out, so callers that need a visible one must test IsOut again.
  const engine::Engine* e = engine::Engine::Current();
  if (!e) return nullptr;
  std::vector<game::BonusObject*> all;
  e->scenes.FindComponents(all);
  for (const game::BonusObject* b : all)
    if (b->IsOut()) return b;
  return all.empty() ? nullptr : all.front();
}

void DumpBonus(nlohmann::json& out) {
  const game::BonusObject* b = FindBonus();
  // These three keys are written even with no bonus object, as false, the None state and 0 taps.
  // The tap count can therefore still be read after the object has left the track.
  out["bonus"] = {{"visible", b && b->IsOut()},
                  {"state", game::BonusObjectStateName(b ? b->GetState() : game::eBonusObjectState::None)},
                  {"touchTimes", b ? b->TouchTimes : 0}};
  // The position is given only while the object is out, since a pooled one's place means nothing
  // to a player.
  if (b && b->IsOut()) {
    const engine::Vec3 pos = b->Object().Position();
    out["bonus"]["x"] = Round3(pos.x);
    out["bonus"]["y"] = Round3(pos.y);
  }
}

// The shop's rows as they show, once the shop has been opened (reading never builds it),
// and how far its list is scrolled (canvas units from the top).
void DumpShop(nlohmann::json& out) {
  nlohmann::json rows = nlohmann::json::array();
  float scroll = 0;
  // This test guards two steps below: at() throws for a missing key, and the cast is unchecked and
  // relies on the Shop entry being a PopupShop. Before the shop exists the result is an empty list
  // and a scroll of 0.
  if (game::UIStation::IsExist(game::eUI::Shop)) {
    const auto* shop = static_cast<const game::PopupShop*>(game::UIStation::Instance()->collection.at(game::eUI::Shop));
    if (shop->content) scroll = shop->content->anchoredPosition.y;
    for (const game::ElementShop* row : shop->ElementShops)
      rows.push_back({{"id", row->ID},
                      {"cost", row->Cost().ToString()},
                      {"locked", row->Locked()},
                      {"discount", row->DiscountOffered()},
                      {"free", row->FreeOffered()},
                      {"tag", row->TagShown()},
                      {"canBuy", row->CanBuy()}});
  }
  out["shop"] = {{"rows", std::move(rows)}, {"scroll", Round3(scroll)}};
}

}  // namespace

// The economy, the tips, the boosts, the videos, the bonus object, the track, the board,
// the spawner and the buy button: what a player looks at.
void DumpPlayerView(nlohmann::json& out) {
  // Fetched here but tested only further down, because the economy, save, tips, boosts and ads are
  // reported even without a game system.
  const auto* system = game::GameSystem::HasInstance() ? game::GameSystem::Instance() : nullptr;
  if (game::ValueSystem::HasInstance()) {
    const game::ValueSystem& v = game::ValueSystem::Instance();
    out["money"] = v.Money().ToString();
    out["showMoney"] = v.ShowMoney().ToString();
    out["moneyPer"] = v.MoneyPer().ToString();
    out["level"] = v.Level();
    out["exp"] = v.Exp();
    // Counted as it was credited; reading it changes nothing.
    nlohmann::json income = nlohmann::json::object();
    // One entry for each source in kIncomeSources, so a source added to that list appears without
    // a change here.
    for (game::eIncome source : game::kIncomeSources)
      income[game::IncomeName(source)] = v.Income().Of(source).ToString();
    out["income"] = std::move(income);
  }
  if (game::PlayerDataSystem::HasInstance()) {
    // The game's own getters make the scene's record on first access; a read of the dump
    // must not, or the record (and its creation times) would reach the next save.
    const game::SceneData* scene = game::PlayerDataSystem::Instance().FindScene();
    // Without a scene record both keys are still written, as an empty string and an empty list.
    out["maxBird"] = scene ? scene->MaxBird : std::string();
    out["birdHave"] = scene ? scene->BirdHave : std::vector<std::string>{};
  }
  DumpTips(out);
  DumpBoosts(out);
  DumpAds(out);
  // Everything after this reads the scene's objects through the game system.
  if (!system) return;
  DumpBonus(out);
  if (const game::BirdFlyGroup* track = system->birdFlyGroup) {
    out["canRunPlaceCount"] = track->canRunPlaceCount;
    out["nowRunPlaceCount"] = track->nowRunPlaceCount;
    nlohmann::json runners = nlohmann::json::array();
    // Written in the order of BirdFlies, the same list PlayTarget indexes, so entry i here is what
    // "runner" i aims at. The places below match "place" i in the same way.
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
  const game::CanvasMain* hud = system->canvasMain;
  // A missing HUD gives a null panel, so one test covers both; the price keys are then left out.
  if (const game::CanvasBottom* bottom = hud ? hud->canvasBottom : nullptr) {
    out["buyCost"] = bottom->MinLvCost.ToString();
    out["buyBird"] = bottom->buyBird;
  }
}

// The parts before the game system test appear in a dump taken at any moment; what follows needs
// the game scene. Running the player view first matters little to the result, as the sections
// write different keys.
void DumpPlay(nlohmann::json& out) {
  DumpPlayerView(out);
  DumpDecorations(out);
  DumpAnalytics(out);
  DumpReminders(out);
  out["cheats"] = game::DebugMode::CanCheat();
  DumpDpi(out);
  DumpShop(out);
  const auto* system = game::GameSystem::HasInstance() ? game::GameSystem::Instance() : nullptr;
  if (!system) return;
  // The tune that plays (a read: the music system is the scene's, made with it).
  if (game::MusicSystem::HasInstance()) out["music"] = game::BGMFileName(game::MusicSystem::Instance()->NowBGM);
  out["dragging"] = system->IsDragHouse;
  // The board's invariants, read in every build (the Debug build also stops at the frame
  // that breaks one): null while they hold, else the first broken one.
  game::BoardInvariants::Parts parts{system->placeGroup, system->birdFlyGroup, system->birdCloner, nullptr};
  // The money pointer starts as null and is filled in only when the value system exists, so the
  // check can also run without it.
  if (game::ValueSystem::HasInstance()) parts.money = &game::ValueSystem::Instance().Money();
  const auto broken = game::BoardInvariants::FirstBroken(parts);
  // Both branches are made JSON values because the conditional needs one common type.
  out["boardBroken"] = broken ? nlohmann::json(*broken) : nlohmann::json(nullptr);
  // Left out until the sell area has an animator, so a reader can tell "no area yet" from a state
  // name.
  if (const game::SellGroup* sell = system->sellGroup; sell && sell->animator)
    out["sell"] = sell->animator->CurrentState();
  if (const auto* note = engine::SceneManager::Current()->FindComponent<game::ShareNote>())
    out["note"] = {{"visible", note->IsShown()}, {"text", note->Text()}};
  const game::CanvasMain* hud = system->canvasMain;
  if (!hud || !hud->canvasTop) return;
  // These are the strings the labels hold, as opposed to the values under "money", "moneyPer" and
  // "level". Comparing the two shows whether the HUD has caught up with the economy. The
  // assignment makes the "hud" object, so the keys of the other panels must be added after it.
  out["hud"] = {{"money", hud->canvasTop->TextMoney->text},
                {"moneyPer", hud->canvasTop->TextMoneyPer->text},
                {"level", hud->canvasTopLeft->TextLevel->text},
                {"profit5X", hud->canvasTop->Profit5X && hud->canvasTop->Profit5X->ActiveSelf()}};
  if (const game::CanvasBottomLeft* left = hud->canvasBottomLeft) {
    const bool shown = left->timeBadge && left->timeBadge->ActiveSelf();
    // Null unless the badge is active and has its label: a hidden badge may still hold an old
    // text, which would read as a running boost.
    out["hud"]["speedUpTime"] = shown && left->TextSpeedUpTime ? nlohmann::json(left->TextSpeedUpTime->text) : nullptr;
    if (left->SpeedUpAnimation) out["hud"]["speedUpButton"] = left->SpeedUpAnimation->CurrentState();
  }
  if (const game::CanvasBottom* bottom = hud->canvasBottom) {
    // The price as the button shows it; "buyCost" from DumpPlayerView is the amount behind it.
    out["hud"]["price"] = bottom->TextLvMinCost->text;
    out["hud"]["shopBadge"] = bottom->shopBadge && bottom->shopBadge->ActiveSelf();
  }
  if (const game::CanvasBottomRight* right = hud->canvasBottomRight)
    out["hud"]["albumBadge"] = right->albumBadge && right->albumBadge->ActiveSelf();
}

// An unknown name, an index out of range and an object that doesn't exist yet all end in the empty
// result at the bottom. Only "place" and "runner" use the index: with 12 places, 11 is the last
// that gives a position, and 12 or -1 gives none. The others ignore it.
std::optional<engine::Vec3> PlayTarget(const std::string& what, int index) {
  const auto* system = game::GameSystem::HasInstance() ? game::GameSystem::Instance() : nullptr;
  if (!system) return std::nullopt;
  if (what == "place" && system->placeGroup && index >= 0 && size_t(index) < system->placeGroup->Places.size())
    return system->placeGroup->Places[size_t(index)]->Object().Position();
  if (what == "track" && system->birdFlyGroup) return system->birdFlyGroup->Object().Position();
  if (what == "sell" && system->sellGroup) return system->sellGroup->SellPos();
  if (what == "runner" && system->birdFlyGroup && index >= 0 && size_t(index) < system->birdFlyGroup->BirdFlies.size())
    return system->birdFlyGroup->BirdFlies[size_t(index)]->Object().Position();
  // FindBonus may hand back a pooled object, so IsOut is tested again here; otherwise the pointer
  // would be aimed at something not on the track.
  if (what == "bonus")
    if (const game::BonusObject* bonus = FindBonus(); bonus && bonus->IsOut()) return bonus->Object().Position();
  return std::nullopt;
}

}  // namespace app
