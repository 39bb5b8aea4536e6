/*
 * Fills in what the shared cooldown base leaves to each boost, here for the speed-up: where the
 * end time is kept, how much time a use is worth, which states it moves between and what is
 * reported. The end time lives in the player data and not in this object, so a state that asks for
 * it reads the stored value.
 */
#include "game/economy/SpeedUpSystem.h"

#include "game/analytics/AnalyticsSystem.h"
#include "game/economy/states/SpeedUpStateCD.h"
#include "game/economy/states/SpeedUpStateIdle.h"
#include "game/resources/ResourceStation.h"
#include "game/save/PlayerDataSystem.h"
#include "game/scene/GameSystem.h"
#include "game/tables/SmallTables.h"
#include "game/ui/UIStation.h"

namespace game {

engine::DateTime SpeedUpSystem::EndTime() { return PlayerDataSystem::Instance().GetSpeedUpEndTime(); }
void SpeedUpSystem::SetEndTime(engine::DateTime endTime) { PlayerDataSystem::Instance().SetSpeedUpEndTime(endTime); }

engine::Async<int> SpeedUpSystem::AddTime() {
  ValueTable* values = co_await ResourceStation::Instance().LoadJson<ValueTable>();
  co_return values->SpeedUp_Second();
}

// The new state keeps this system as its owner and reads the end time through it. The caller owns
// the state; a value outside the two cases gives null.
std::unique_ptr<ICDState> SpeedUpSystem::NewCDState(eCoolDownStateNow state) {
  switch (state) {
    case eCoolDownStateNow::Idle: return std::make_unique<SpeedUpStateIdle>(this);
    case eCoolDownStateNow::CD: return std::make_unique<SpeedUpStateCD>(this);
  }
  return nullptr;
}

void SpeedUpSystem::ReportWatch() { AnalyticsSystem::WatchAds_SpeedUp(); }
void SpeedUpSystem::ReportFinish() { AnalyticsSystem::FinishAds_SpeedUp(); }

// The banner shows when the boost starts, not when a running one is extended.
void SpeedUpSystem::OnStartFromIdle() { UIStation::Queue(eUI::SpeedUp); }

// The finder captures nothing and asks GameSystem at each call, so code that holds it across a
// wait holds no pointer to this object.
CoolDownSystem::Finder SpeedUpSystem::Self() const {
  return []() -> CoolDownSystem* { return GameSystem::SpeedUp(); };
}

}  // namespace game
