/*
 * Fills in the steps CoolDownSystem leaves open for the five-fold profit boost. The end time lives
 * in the player data, so Init can pick the idle or running state from it after a restart. A reward
 * awaits AddTime, moves the end time, then closes the offer.
 */
#include "game/economy/Profit5XSystem.h"

#include "game/analytics/AnalyticsSystem.h"
#include "game/economy/states/Profit5XStateCD.h"
#include "game/economy/states/Profit5XStateIdle.h"
#include "game/resources/ResourceStation.h"
#include "game/save/PlayerDataSystem.h"
#include "game/scene/GameSystem.h"
#include "game/tables/SmallTables.h"
#include "game/ui/UIStation.h"

namespace game {

engine::DateTime Profit5XSystem::EndTime() { return PlayerDataSystem::Instance().GetProfit5XEndTime(); }
void Profit5XSystem::SetEndTime(engine::DateTime endTime) { PlayerDataSystem::Instance().SetProfit5XEndTime(endTime); }

engine::Async<int> Profit5XSystem::AddTime() {
  ValueTable* values = co_await ResourceStation::Instance().LoadJson<ValueTable>();
  co_return values->Profit5X_Second();
}

// A value outside both cases gives null, which StateContext::SetState takes as no switch, so the
// current state stays.
std::unique_ptr<ICDState> Profit5XSystem::NewCDState(eCoolDownStateNow state) {
  switch (state) {
    case eCoolDownStateNow::Idle: return std::make_unique<Profit5XStateIdle>(this);
    case eCoolDownStateNow::CD: return std::make_unique<Profit5XStateCD>(this);
  }
  return nullptr;
}

void Profit5XSystem::ReportWatch() { AnalyticsSystem::WatchAds_Profit5X(); }
void Profit5XSystem::ReportFinish() { AnalyticsSystem::FinishAds_Profit5X(); }

// The offer stays open through the video; the granted boost closes it.
void Profit5XSystem::AfterReward() {
  if (UIStation::IsOpen(eUI::AdsProfit5X)) UIStation::Hide(eUI::AdsProfit5X);
}

// Capturing nothing lets the lambda convert to the plain Finder pointer, and no boost pointer is
// held while the video plays.
CoolDownSystem::Finder Profit5XSystem::Self() const {
  return []() -> CoolDownSystem* { return GameSystem::Profit5X(); };
}

}  // namespace game
