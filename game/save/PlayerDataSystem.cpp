/*
 * Holds one progress tree in memory and stands between the game and the save slots. Setters raise
 * a revision counter when they change the tree; a good save notes the revision it wrote, and the
 * difference between the two tells of unsaved work. Scene fields go through Scene(), which picks
 * the record of the current stage. Init replaces the whole tree, so it has to come before other
 * use, and after Replace nothing more is saved.
 */
#include "game/save/PlayerDataSystem.h"

#include <algorithm>
#include <cmath>
#include <filesystem>

#include "engine/Engine.h"
#include "engine/core/Log.h"
#include "engine/storage/Files.h"
#include "game/core/Common.h"
#include "game/resources/ResourceStation.h"
#include "game/save/SaveCode.h"
#include "game/scene/GameSystem.h"
#include "game/tables/BirdTable.h"

namespace game {
// Load gives fresh data when both slots are missing, so the recovery branch runs only when a slot
// exists and neither could be parsed.
void PlayerDataSystem::Init() {
  recovered_.clear();
  if (std::optional<PlayerData> loaded = slMaster_->Load()) {
    playerData_ = std::move(*loaded);
  } else {
    Recover();
    playerData_ = slMaster_->NewData();
  }
  // What was read is what the slots hold.
  savedRevision_ = revision_;
}

std::string PlayerDataSystem::Keep(const std::string& stem, const std::string& text, std::string& error) const {
  const auto* e = engine::Engine::Current();
  const std::filesystem::path folder = (e ? e->DataFolder() : std::filesystem::current_path()) / "recovered";
  std::error_code ec;
  // The result is not checked here: if the folder could not be made, the write below fails and
  // reports it.
  std::filesystem::create_directories(folder, ec);
  const std::string base = stem + "-" + Common::Now().FileStamp();
  std::filesystem::path path = folder / (base + ".txt");
  // A second file within the same stamp gets "-2" before its extension, a third "-3".
  for (int n = 2; std::filesystem::exists(path, ec); ++n) path = folder / (base + "-" + std::to_string(n) + ".txt");
  if (!engine::WriteFileAtomic(path, text, error)) return {};
  return path.string();
}

// Both slots are unreadable: keep what they held, say where, and start a new game.
void PlayerDataSystem::Recover() {
  for (const auto& [slot, text] : slMaster_->UnreadableTexts()) {
    std::string error;
    // A slot is a settings key or a full path. Only the stem is passed on, since joining an
    // absolute path to a folder would drop the folder.
    const std::string path = Keep(std::filesystem::path(slot).stem().string(), text, error);
    if (!path.empty())
      recovered_.push_back(path);
    else
      engine::Log::Error("cannot keep the unreadable save: " + error);
  }
  std::string names;
  for (const std::string& p : recovered_) names += (names.empty() ? "" : ", ") + p;
  engine::Log::Error("no save slot could be read; a new game starts" +
                     (names.empty() ? std::string() : "; the unreadable saves are kept in " + names));
}

std::string PlayerDataSystem::ExportCode() {
  Save();
  return SaveCode::Make(SaveText(playerData_));
}

bool PlayerDataSystem::Replace(const PlayerData& data, std::string& keptFile, std::string& error) {
  // The old tree goes to its file before the slots are overwritten; an empty path means that
  // failed, and the slots are then left alone.
  keptFile = Keep("replaced", SaveText(playerData_), error);
  if (keptFile.empty()) return error = "the save it replaces could not be kept: " + error, false;
  if (!slMaster_->Save(data)) return error = "the new save could not be written (the log says why)", false;
  playerData_ = data;
  savedRevision_ = revision_;
  replaced_ = true;
  return true;
}

// Once the tree is replaced, later changes are still counted but do not reach the slots.
void PlayerDataSystem::Save() {
  // The board and the money on screen are the replaced game's until the game starts again.
  if (replaced_) return;
  const auto* e = engine::Engine::Current();
  lastSaveTime_ = e ? e->clock.UnscaledTime() : 0;
  // A refused save leaves the changes counted, so the next chance to save writes them.
  const unsigned long long writing = revision_;
  if (slMaster_->Save(playerData_)) savedRevision_ = writing;
}

double PlayerDataSystem::SecondsSinceSave() const {
  const auto* e = engine::Engine::Current();
  return e ? e->clock.UnscaledTime() - lastSaveTime_ : 0;
}

// Adds flags to those already set: 5 with 8 gives 13, and adding 8 again leaves 13, which counts
// as no change but still saves and notifies.
void PlayerDataSystem::AddFeatureDeco(int deco) {
  Assign(playerData_.FeatureDeco, playerData_.FeatureDeco | deco);
  Save();
  NotifyChange();
}

// Overwrites the whole value, where AddFeatureDeco merges, and does not notify the observers.
void PlayerDataSystem::SetTip(int tips) {
  Assign(playerData_.FeatureTip, tips);
  Save();
}

// Null and repeated observers are ignored. The list does not own them, so each must unregister
// before it is destroyed.
void PlayerDataSystem::Register(iPlayerDataObserver* o) {
  if (o && std::find(observers_.begin(), observers_.end(), o) == observers_.end()) observers_.push_back(o);
}

void PlayerDataSystem::UnRegister(iPlayerDataObserver* o) { std::erase(observers_, o); }

void PlayerDataSystem::NotifyChange() {
  // Walks backwards so that an observer may unregister itself in OnChange: those that shift down
  // were already called. If the last of three removes all three, the size check skips indexes 1
  // and 0.
  for (size_t i = observers_.size(); i-- > 0;)
    if (i < observers_.size()) observers_[i]->OnChange();
}

// Even a getter can add a record here and so leave unsaved changes. The reference survives later
// insertions, as map nodes do not move.
SceneData& PlayerDataSystem::Scene() {
  const int stage = GameSystem::NowStage();
  auto it = playerData_.SceneDatas.find(stage);
  if (it == playerData_.SceneDatas.end()) {
    it = playerData_.SceneDatas.emplace(stage, SceneData(Common::Now())).first;
    ++revision_;
  }
  return it->second;
}

const SceneData* PlayerDataSystem::FindScene() const {
  const auto it = playerData_.SceneDatas.find(GameSystem::NowStage());
  return it == playerData_.SceneDatas.end() ? nullptr : &it->second;
}

BigFloat PlayerDataSystem::GetMoney() { return BigFloat(Scene().Money); }
// Through a kept buffer into the text the save already holds: a balance that changes every
// lap allocates nothing, and only a new value counts as a change to save.
void PlayerDataSystem::AssignNumber(std::string& member, const BigFloat& value) {
  value.WriteTo(numberText_);
  if (member == numberText_) return;
  member.assign(numberText_);
  ++revision_;
}
void PlayerDataSystem::SetMoney(const BigFloat& money) { AssignNumber(Scene().Money, money); }
BigFloat PlayerDataSystem::GetMoneyPer() { return BigFloat(Scene().MoneyPer); }
void PlayerDataSystem::SetMoneyPer(const BigFloat& moneyPer) { AssignNumber(Scene().MoneyPer, moneyPer); }

bool PlayerDataSystem::HaveBird(const std::string& id) {
  const auto& have = Scene().BirdHave;
  return std::find(have.begin(), have.end(), id) != have.end();
}

void PlayerDataSystem::AddBirdHave(const std::string& id) {
  if (HaveBird(id)) return;
  Scene().BirdHave.push_back(id);
  ++revision_;
}

// A lookup alone appends a default entry and counts as a change. The entries sit in a vector, so
// do not hold the reference across a call that may add another bird.
BirdBuyState& PlayerDataSystem::GetBirdBuyState(const std::string& id) {
  auto& states = Scene().BirdBuyStates;
  auto it = std::find_if(states.begin(), states.end(), [&id](const auto& s) { return s.first == id; });
  if (it != states.end()) return it->second;
  ++revision_;
  return states.emplace_back(id, BirdBuyState{}).second;
}

void PlayerDataSystem::AddBirdBuyStateTimes(const std::string& id, bool doSave) {
  ++GetBirdBuyState(id).MoneyTimes;
  // The increment above goes through a reference and bypasses Assign, so it is counted by hand.
  ++revision_;
  if (doSave) Save();
}

void PlayerDataSystem::SetBirdBuyStateDiscount(const std::string& id, bool haveDiscount, bool doSave) {
  Assign(GetBirdBuyState(id).HaveDiscount, haveDiscount);
  if (doSave) Save();
}

void PlayerDataSystem::AddWaitingBox(const WaitingBox& box) {
  auto& boxes = Scene().WaitingBoxes;
  // One past the highest key keeps grant order: after 3 and 4 comes 5. An emptied map starts again
  // at 0.
  boxes.emplace(boxes.empty() ? 0 : boxes.rbegin()->first + 1, box);
  ++revision_;
  Save();
}

std::optional<WaitingBox> PlayerDataSystem::TakeWaitingBox() {
  auto& boxes = Scene().WaitingBoxes;
  if (boxes.empty()) return std::nullopt;
  WaitingBox first = boxes.begin()->second;
  boxes.erase(boxes.begin());
  ++revision_;
  return first;
}

// True means still locked: the bird named by the unlock entry is not owned and the entry is not
// "None". The id is taken by value because the coroutine may outlive the caller's string.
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
  // Read after both waits, so the price uses the count as it is now, not as it was when asked.
  const int times = GetBirdBuyState(id).MoneyTimes;
  const float growth = birds->Level(id) == 1 ? LEVEL1_COST_GCN : LEVELn_COST_GCN;
  // Single precision, as the price rule is written; then through its 7-digit text.
  const float factor = std::pow(growth, static_cast<float>(times));
  co_return (base * BigFloat::Parse(factor)).Round();
}

PlaceSaveState& PlayerDataSystem::GetPlaceState(int placeId) {
  auto& places = Scene().PlaceState;
  auto it = places.find(placeId);
  if (it != places.end()) return it->second;
  ++revision_;
  return places[placeId];
}

// The other place setters end here. An equal record is not counted, yet doSave still writes.
void PlayerDataSystem::SetPlaceState(int placeId, const PlaceSaveState& record, bool doSave) {
  Assign(GetPlaceState(placeId), record);
  if (doSave) Save();
}

void PlayerDataSystem::SetPlaceStateForBird(int placeId, const std::string& birdID, bool isRun, bool doSave) {
  // Works on a copy: edited in place, the record would be compared with itself and the change
  // missed. The flight state is carried over unchanged.
  PlaceSaveState p = GetPlaceState(placeId);
  p.BirdID = birdID;
  p.BoxType = eBoxType::None;
  p.IsRun = isRun;
  SetPlaceState(placeId, p, doSave);
}

void PlayerDataSystem::SetPlaceStateForBox(int placeId, eBoxType boxType, const std::string& birdID, bool doSave) {
  PlaceSaveState p = GetPlaceState(placeId);
  p.BirdID = birdID;
  p.BoxType = boxType;
  p.IsRun = false;
  // A box does not fly, so the flight of an earlier bird is cleared with it.
  p.BirdFlySaveState = {};
  SetPlaceState(placeId, p, doSave);
}

void PlayerDataSystem::SetPlaceStateEmpty(int placeId, bool doSave) {
  PlaceSaveState p = GetPlaceState(placeId);
  p.BoxType = eBoxType::None;
  p.IsRun = false;
  // An empty id, not null: IsEmpty accepts both, but they compare unequal, so emptying an
  // untouched place counts as a change once.
  p.BirdID = std::string();
  p.BirdFlySaveState = {};
  SetPlaceState(placeId, p, doSave);
}

void PlayerDataSystem::SetPlaceStataRun(int placeId, const std::string& birdID, const BirdFlySaveState& fly,
                                        bool doSave) {
  PlaceSaveState p = GetPlaceState(placeId);
  p.BirdID = birdID;
  p.BoxType = eBoxType::None;
  p.IsRun = true;
  // Positions and angles take part in the comparison, so any movement since the last call counts
  // as a change.
  p.BirdFlySaveState = fly;
  SetPlaceState(placeId, p, doSave);
}

}  // namespace game
