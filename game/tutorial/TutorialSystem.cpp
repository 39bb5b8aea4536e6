/*
 * Keeps the player's tips as bits in featureTip, beside two lists of actions for tips still to
 * come. The constructor fills both lists with empty entries, SetAction and SetPolling attach
 * actions to them, and Initialize drops those the save already has. Touching a tip sets its bit,
 * saves it, removes its entry and then reacts, often by starting the tip now at the front.
 */
#include "game/tutorial/TutorialSystem.h"

#include <algorithm>

#include "engine/Engine.h"
#include "engine/core/Log.h"
#include "game/analytics/AnalyticsSystem.h"
#include "game/board/BirdCloner.h"
#include "game/board/Place.h"
#include "game/board/PlaceGroup.h"
#include "game/board/SellGroup.h"
#include "game/resources/ResourceStation.h"
#include "game/save/PlayerData.h"
#include "game/save/PlayerDataSystem.h"
#include "game/scene/GameSystem.h"
#include "game/tables/BirdTable.h"
#include "game/ui/IMainHud.h"

namespace game {

static void RefreshHudButtons() {
  if (auto* hud = GameSystem::Hud()) hud->ActiveButtons();
}

// The order of this list is the order in which the guided tips are played.
TutorialSystem::TutorialSystem() {
  for (eFeatureTip t :
       {ClickBuy1st, ClickBuy2nd, DragToMerge1, DragToTrack1, NewBox, OpenBox, DragToMerge2, DragToTrack2})
    tipSequence.emplace_back(t, nullptr);
  for (eFeatureTip t : {OpenShop, RunCountGE2, Sale}) pollingTips.emplace_back(t, nullptr);
}

void TutorialSystem::Initialize(const PlayerData& playerData) {
  engine::Log::Info("TutorialStep = " + std::to_string(playerData.TutorialStep));
  engine::Log::Info("FeatureTip = " + FeatureTipNames(playerData.FeatureTip));
  tiroStep = playerData.TutorialStep;
  featureTip = playerData.FeatureTip;
  // The idle hint and the sale lesson are the two built-in background actions.
  SetPolling(RunCountGE2, [this] { CheckCountDownIdleToTip(); });
  SetPolling(Sale, [this] { CheckTipSale(); });
  // From here on, an action set for a tip already had finds no entry and is ignored.
  for (eFeatureTip bit : kFeatureTips)
    if (HadTip(bit)) Remove(tipSequence, bit), Remove(pollingTips, bit);
}

// Buying closes after the second purchase and opens again once a bird has been dragged to the
// track.
bool TutorialSystem::CanBuyBird() const {
  if (HadTip(ClickBuy1st) && HadTip(ClickBuy2nd)) return HadTip(DragToTrack1);
  return true;
}

void TutorialSystem::Remove(std::vector<std::pair<eFeatureTip, Action>>& map, eFeatureTip tip) {
  std::erase_if(map, [tip](const auto& entry) { return entry.first == tip; });
}

void TutorialSystem::Add(std::vector<std::pair<eFeatureTip, Action>>& map, eFeatureTip tip, Action action) {
  auto it = std::find_if(map.begin(), map.end(), [tip](const auto& entry) { return entry.first == tip; });
  if (it == map.end() || !action) return;
  if (!it->second) {
    it->second = std::move(action);
    return;
  }
  // A second action runs after the first.
  it->second = [first = std::move(it->second), second = std::move(action)] { first(), second(); };
}

void TutorialSystem::SetAction(eFeatureTip tip, Action action) { Add(tipSequence, tip, std::move(action)); }
void TutorialSystem::SetPolling(eFeatureTip tip, Action action) { Add(pollingTips, tip, std::move(action)); }

// The bit is set before anything else runs, so code called from here already sees the tip as had,
// and a repeated touch returns without saving or reporting again.
void TutorialSystem::TouchTip(eFeatureTip tip) {
  if (HadTip(tip)) return;
  featureTip |= tip;
  engine::Log::Info("TouchTip(" + FeatureTipNames(tip) + ") : " + FeatureTipNames(featureTip));
  PlayerDataSystem::Instance().SetTip(featureTip);
  AnalyticsSystem::FinishTips(featureTip);
  Remove(tipSequence, tip);
  Remove(pollingTips, tip);
  AfterTouch(tip);
}

// Must run after the entry is removed: ActiveTipTask takes the front of the list, which would
// otherwise still be the tip just finished.
void TutorialSystem::AfterTouch(eFeatureTip tip) {
  switch (tip) {
    case ClickBuy1st:
    case NewBox:
    case OpenBox:
      SetFinger(false);
      ActiveTipTask();
      break;
    case ClickBuy2nd:
      SetFinger(false);
      RefreshHudButtons();
      ActiveTipTask();
      break;
    // These only hide the finger; the next guided tip waits for another call to ActiveTipTask.
    case DragToMerge1:
    case DragToTrack1:
    case DragToMerge2:
    case OpenShop: SetFinger(false); break;
    case DragToTrack2:
      if (auto* cloner = GameSystem::Cloner()) cloner->SetState(eBirdClonerState::Wait);
      RefreshHudButtons();
      break;
    case Sale: EndSaleLesson(); break;
    default: break;
  }
}

void TutorialSystem::TouchCurrTip(eFeatureTip tip) {
  if (CurrentTip() == tip) TouchTip(tip);
}

void TutorialSystem::CheckNewBirdTip(const std::string& id) {
  const BirdTable* birds = ResourceStation::Instance().LoadedTable<BirdTable>();
  if (!birds) return;
  switch (birds->Level(id)) {
    case 4: TouchTip(BirdLv4); break;
    case 5: TouchTip(BirdLv5); break;
    case 6: TouchTip(BirdLv6); break;
    case 7: TouchTip(BirdLv7); break;
    default: break;
  }
}

void TutorialSystem::ActiveTipTask() {
  if (tipSequence.empty()) return;
  // Copied: the action may touch the tip and so remove its own entry.
  const eFeatureTip tip = tipSequence.front().first;
  Action action = tipSequence.front().second;
  if (action) action();
  // The demo follows the tip read before the action ran, even if the action has changed the front
  // of the list.
  if (tip == DragToMerge1 || tip == DragToMerge2) StartMergeDemo();
  if (tip == DragToTrack1 || tip == DragToTrack2) {
    const PlaceGroup* board = GameSystem::Board();
    const Place* first = nullptr;
    // Without a board the loop runs over an empty list, so first stays null and no demo starts.
    for (const Place* p : board ? board->Places : std::vector<Place*>{})
      if (!first && p->HasBird()) first = p;
    if (first) StartTrackDemo(tip, first->Object().Position() + engine::Vec3{1, 0, 0});
  }
}

void TutorialSystem::CloseNewBirdCheck() {
  ActiveTipTask();
  ActivePollingTask();
  CheckTipReward();
}

// Tested from the highest level down because earlier bits stay set: with BirdLv6 and BirdLv7 both
// had, only the first branch runs.
void TutorialSystem::CheckTipReward() {
  if (HadTip(BirdLv7)) return RefreshHudButtons();
  if (HadTip(BirdLv6)) {
    RefreshHudButtons();
    return ActiveTipTask();
  }
  if (HadTip(BirdLv5) || HadTip(BirdLv4)) RefreshHudButtons();
}

// The actions are copied out before any is called, since one may touch a tip and so erase from
// pollingTips during the walk. A copied action still runs if an earlier one removed its entry.
void TutorialSystem::ActivePollingTask() {
  std::vector<Action> actions;
  for (const auto& [tip, action] : pollingTips)
    if (action) actions.push_back(action);
  for (const Action& a : actions) a();
}

}  // namespace game
