#include "game/save/PlayerDataSystem.h"

#include <algorithm>
#include <cmath>
#include <filesystem>

#include "engine/Engine.h"
#include "engine/core/Log.h"
#include "engine/storage/Files.h"
#include "game/core/Common.h"
#include "game/resources/ResourceStation.h"
#include "game/scene/GameSystem.h"
#include "game/tables/BirdTable.h"

namespace game {
namespace {

// "2026-12-23T09:00:00.5+09:00" -> "20261223-090000.5+0900": a file name that sorts by time.
std::string TimeForFileName(const engine::DateTime& t) {
  std::string text = t.ToIso8601();
  std::string out;
  for (char c : text)
    if (c != ':' && c != '-') out += c == 'T' ? '-' : c;
  // The offset's sign was dropped with the dashes: put it back.
  const char sign = t.OffsetSeconds() < 0 ? '-' : '+';
  if (const size_t plus = out.rfind('+'); plus == std::string::npos) out.insert(out.size() - 4, 1, sign);
  return out;
}

}  // namespace

void PlayerDataSystem::Init() {
  recovered_.clear();
  if (std::optional<PlayerData> loaded = slMaster_->Load()) {
    playerData_ = std::move(*loaded);
  } else {
    Recover();
    playerData_ = slMaster_->NewData();
  }
}

// Both slots are unreadable: keep what they held, say where, and start a new game.
void PlayerDataSystem::Recover() {
  const auto* e = engine::Engine::Current();
  const std::filesystem::path folder = (e ? e->DataFolder() : std::filesystem::current_path()) / "recovered";
  std::error_code ec;
  std::filesystem::create_directories(folder, ec);
  const std::string stamp = TimeForFileName(Common::Now());
  for (const auto& [slot, text] : slMaster_->UnreadableTexts()) {
    const std::string base = std::filesystem::path(slot).stem().string() + "-" + stamp;
    std::filesystem::path path = folder / (base + ".txt");
    for (int n = 2; std::filesystem::exists(path); ++n) path = folder / (base + "-" + std::to_string(n) + ".txt");
    std::string error;
    if (engine::WriteFileAtomic(path, text, error))
      recovered_.push_back(path.string());
    else
      engine::Log::Error("cannot keep the unreadable save: " + error);
  }
  std::string names;
  for (const std::string& p : recovered_) names += (names.empty() ? "" : ", ") + p;
  engine::Log::Error("no save slot could be read; a new game starts" +
                     (names.empty() ? std::string() : "; the unreadable saves are kept in " + names));
}

void PlayerDataSystem::Save() { slMaster_->Save(playerData_); }

void PlayerDataSystem::AddFeatureDeco(int deco) {
  playerData_.FeatureDeco |= deco;
  Save();
  NotifyChange();
}

void PlayerDataSystem::SetTip(int tips) {
  playerData_.FeatureTip = tips;
  Save();
}

void PlayerDataSystem::Register(iPlayerDataObserver* o) {
  if (o && std::find(observers_.begin(), observers_.end(), o) == observers_.end()) observers_.push_back(o);
}

void PlayerDataSystem::UnRegister(iPlayerDataObserver* o) { std::erase(observers_, o); }

void PlayerDataSystem::NotifyChange() {
  for (size_t i = observers_.size(); i-- > 0;)
    if (i < observers_.size()) observers_[i]->OnChange();
}

SceneData& PlayerDataSystem::Scene() {
  const int stage = GameSystem::NowStage();
  auto it = playerData_.SceneDatas.find(stage);
  if (it == playerData_.SceneDatas.end()) it = playerData_.SceneDatas.emplace(stage, SceneData(Common::Now())).first;
  return it->second;
}

const SceneData* PlayerDataSystem::FindScene() const {
  const auto it = playerData_.SceneDatas.find(GameSystem::NowStage());
  return it == playerData_.SceneDatas.end() ? nullptr : &it->second;
}

BigFloat PlayerDataSystem::GetMoney() { return BigFloat(Scene().Money); }
// Into the text the save already holds: a balance that changes every lap allocates nothing.
void PlayerDataSystem::SetMoney(const BigFloat& money) { money.WriteTo(Scene().Money); }
BigFloat PlayerDataSystem::GetMoneyPer() { return BigFloat(Scene().MoneyPer); }
void PlayerDataSystem::SetMoneyPer(const BigFloat& moneyPer) { moneyPer.WriteTo(Scene().MoneyPer); }

bool PlayerDataSystem::HaveBird(const std::string& id) {
  const auto& have = Scene().BirdHave;
  return std::find(have.begin(), have.end(), id) != have.end();
}

void PlayerDataSystem::AddBirdHave(const std::string& id) {
  if (!HaveBird(id)) Scene().BirdHave.push_back(id);
}

BirdBuyState& PlayerDataSystem::GetBirdBuyState(const std::string& id) {
  auto& states = Scene().BirdBuyStates;
  auto it = std::find_if(states.begin(), states.end(), [&id](const auto& s) { return s.first == id; });
  if (it == states.end()) return states.emplace_back(id, BirdBuyState{}).second;
  return it->second;
}

void PlayerDataSystem::AddBirdBuyStateTimes(const std::string& id, bool doSave) {
  ++GetBirdBuyState(id).MoneyTimes;
  if (doSave) Save();
}

void PlayerDataSystem::SetBirdBuyStateDiscount(const std::string& id, bool haveDiscount) {
  GetBirdBuyState(id).HaveDiscount = haveDiscount;
  Save();
}

engine::Async<bool> PlayerDataSystem::IsLockBirdBuy(std::string id) {
  ShopTable* shop = co_await ResourceStation::Instance().LoadJson<ShopTable>();
  const std::string unlock = shop->Unlock(id);
  if (HaveBird(unlock)) co_return false;
  co_return unlock != "None";
}

engine::Async<BigFloat> PlayerDataSystem::GetNewCost(std::string id) {
  ShopTable* shop = co_await ResourceStation::Instance().LoadJson<ShopTable>();
  BirdTable* birds = co_await ResourceStation::Instance().LoadJson<BirdTable>();
  const BigFloat base = shop->Cost(id);
  const int times = GetBirdBuyState(id).MoneyTimes;
  const float growth = birds->Level(id) == 1 ? LEVEL1_COST_GCN : LEVELn_COST_GCN;
  // Single precision, as the price rule is written; then through its 7-digit text.
  const float factor = std::pow(growth, static_cast<float>(times));
  co_return (base * BigFloat::Parse(factor)).Round();
}

PlaceSaveState& PlayerDataSystem::GetPlaceState(int placeId) { return Scene().PlaceState[placeId]; }

void PlayerDataSystem::SetPlaceStateForBird(int placeId, const std::string& birdID, bool isRun, bool doSave) {
  PlaceSaveState& p = GetPlaceState(placeId);
  p.BirdID = birdID;
  p.BoxType = eBoxType::None;
  p.IsRun = isRun;
  if (doSave) Save();
}

void PlayerDataSystem::SetPlaceStateForBox(int placeId, eBoxType boxType, const std::string& birdID, bool doSave) {
  PlaceSaveState& p = GetPlaceState(placeId);
  p.BirdID = birdID;
  p.BoxType = boxType;
  p.IsRun = false;
  p.BirdFlySaveState = {};
  if (doSave) Save();
}

void PlayerDataSystem::SetPlaceStateEmpty(int placeId, bool doSave) {
  PlaceSaveState& p = GetPlaceState(placeId);
  p.BoxType = eBoxType::None;
  p.IsRun = false;
  p.BirdID = std::string();
  p.BirdFlySaveState = {};
  if (doSave) Save();
}

void PlayerDataSystem::SetPlaceStataRun(int placeId, const std::string& birdID, const BirdFlySaveState& fly,
                                        bool doSave) {
  PlaceSaveState& p = GetPlaceState(placeId);
  p.BirdID = birdID;
  p.BoxType = eBoxType::None;
  p.IsRun = true;
  p.BirdFlySaveState = fly;
  if (doSave) Save();
}

}  // namespace game
