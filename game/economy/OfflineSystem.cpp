#include "game/economy/OfflineSystem.h"

#include <algorithm>
#include <climits>
#include <string>

#include "engine/Engine.h"
#include "game/core/BigFloat.h"
#include "game/core/Common.h"
#include "game/economy/IBoxCloner.h"
#include "game/economy/ValueSystem.h"
#include "game/resources/ResourceStation.h"
#include "game/save/PlayerDataSystem.h"
#include "game/save/eFeatureTip.h"
#include "game/scene/GameSystem.h"
#include "game/tables/BirdTable.h"
#include "game/tables/SmallTables.h"
#include "game/ui/UIStation.h"

namespace game {

namespace {

constexpr int kMostPlaces = 15;

}  // namespace

int OfflineSystem::TimeLimit() const {
  // Summed wide: four table values near the int's end must not wrap into a negative limit.
  const long long sum =
      static_cast<long long>(OFFLINE_TIME_LIMIT) + OFFLINE_TIME_ADD_2X + OFFLINE_TIME_ADD_4X + OFFLINE_TIME_ADD_8X;
  return static_cast<int>(std::clamp<long long>(sum, 0, INT_MAX));
}

int OfflineSystem::PlaceCount(int level) { return std::clamp(level + 3, 0, kMostPlaces); }

int64_t OfflineSystem::MinutesBetween(engine::DateTime from, engine::DateTime to) {
  constexpr int64_t kTicksPerMinute = 60 * engine::DateTime::kTicksPerSecond;
  int64_t ticks = 0;
  // Clocks at the two ends of time are further apart than the ticks can say: as far as they can.
  if (__builtin_sub_overflow(to.UtcTicks(), from.UtcTicks(), &ticks)) ticks = to > from ? INT64_MAX : INT64_MIN;
  return ticks / kTicksPerMinute;
}

void OfflineSystem::Init() {
  SetOfflineValue();
  MathOffline();
}

void OfflineSystem::SetOfflineValue() {
  if (!ValueTable) ValueTable = ResourceStation::Instance().LoadedTable<game::ValueTable>();
  if (!ValueTable) return;  // logged: the defaults stay
  OFFLINE_TIME_MIN = ValueTable->OfflineMin_Min();
  OFFLINE_TIME_LIMIT = ValueTable->OfflineMax_Min();
  OFFLINE_TIME_ADD_2X = ValueTable->OfflineTimeAdd2X_Min();
  OFFLINE_TIME_ADD_4X = ValueTable->OfflineTimeAdd4X_Min();
  OFFLINE_TIME_ADD_8X = ValueTable->OfflineTimeAdd8X_Min();
  CLONE_BOX_NEED_MIN = ValueTable->OfflineCloneBox_Min();
}

void OfflineSystem::MathOffline() {
  PlayerDataSystem& players = PlayerDataSystem::Instance();
  const engine::DateTime now = Common::Now();
  const engine::DateTime leftAt = players.GetLeaveStageTime();
  // The time away is settled here: every save from now on carries the new start of the
  // offline clock, so a crash before the next departure cannot pay the same hours twice
  // (the save after the boxes used to carry the old leave time with it).
  players.SetLeaveStageTime(now);
  if (!Common::IsFlagTrue(players.FeatureTip(), DragToTrack2)) return;
  // A clock set back before the departure gives nothing.
  if (!(now > leftAt)) return;
  const int64_t minutes = MinutesBetween(leftAt, now);
  const bool paid = OfflineMoney(minutes);
  // The boxes do not save one by one: a save is most of what a box costs, and fourteen
  // of them made a return take 24 ms. The return is settled in one save, the money, the
  // boxes and the restarted clock together.
  if (OfflineBox(minutes) || paid) players.Save();
}

// t minutes away earn what t seconds of play would: the saved rate is per second.
bool OfflineSystem::OfflineMoney(int64_t minutes) {
  if (minutes < OFFLINE_TIME_MIN) return false;
  const int counted = static_cast<int>(std::min<int64_t>(minutes, TimeLimit()));
  const BigFloat amount = (PlayerDataSystem::Instance().GetMoneyPer() * BigFloat(counted)).Round();
  // No rate, no popup (nor for a rate below 0 that a foreign save could hold).
  if (amount <= BigFloat(0)) return false;
  ValueSystem::Instance().AddMoney(amount, eIncome::Offline);
  UIStation::Queue(eUI::Offline, {amount, counted});
  return true;
}

bool OfflineSystem::OfflineBox(int64_t minutes) {
  if (!BoxCloner || CLONE_BOX_NEED_MIN <= 0) return false;
  const int64_t earned = minutes / CLONE_BOX_NEED_MIN;
  const int boxes =
      static_cast<int>(std::min<int64_t>(earned, FreePlaces(PlaceCount(ValueSystem::Instance().Level()))));
  if (boxes <= 0) return false;
  const ResourceStation& resources = ResourceStation::Instance();
  const BirdTable* birds = resources.LoadedTable<BirdTable>();
  const CloneTable* clones = resources.LoadedTable<CloneTable>();
  if (!birds || !clones) return false;  // logged
  const std::string level = std::to_string(birds->Level(PlayerDataSystem::Instance().GetMaxBird()));
  const int lo = clones->Min(level), hi = clones->Max(level);
  engine::Random& random = engine::Engine::Current()->random;
  for (int i = 0; i < boxes; ++i) {
    const int r = Common::CheckValid_Int(random.Range(lo, hi + 1), lo, hi);
    if (const auto id = birds->LevelToID(GameSystem::NowStage(), r)) BoxCloner->CloneBox(eBoxType::Common, *id, false);
  }
  return true;
}

// Read without making records: a place the save has no record of is a free one.
int OfflineSystem::FreePlaces(int placeCount) const {
  const SceneData* scene = PlayerDataSystem::Instance().FindScene();
  int free = 0;
  for (int id = 0; id < placeCount; ++id) {
    const PlaceSaveState* place = nullptr;
    if (scene)
      if (const auto it = scene->PlaceState.find(id); it != scene->PlaceState.end()) place = &it->second;
    if (!place || place->IsEmpty()) ++free;
  }
  return free;
}

}  // namespace game
