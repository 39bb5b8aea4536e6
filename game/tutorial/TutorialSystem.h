#pragma once
// The feature tips: which features the player has unlocked, the guided tips still to do
// and the background tips that wait for their moment. The rest of the game asks HadTip
// and reports progress with TouchTip and TouchCurrTip.
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "game/core/Singleton.h"
#include "game/tutorial/eFeatureTip.h"

namespace game {

struct PlayerData;

class TutorialSystem : public Singleton<TutorialSystem> {
 public:
  using Action = std::function<void()>;

  int featureTip = 0;
  int tiroStep = 0;
  // In order; entries are only removed.
  std::vector<std::pair<eFeatureTip, Action>> tipSequence;
  std::vector<std::pair<eFeatureTip, Action>> pollingTips;

  TutorialSystem();

  void Initialize(const PlayerData& playerData);

  bool HadTip(int tip) const { return (featureTip & tip) == tip; }
  bool CanDrag() const { return HadTip(ClickBuy2nd); }
  bool CanBuyBird() const;
  bool HasOffline() const { return HadTip(DragToTrack2); }
  bool IsTeachingSale() const { return false; }
  // The first guided tip still to do, or None when the guided tutorial is over.
  eFeatureTip CurrentTip() const { return tipSequence.empty() ? FeatureTipNone : tipSequence.front().first; }

  void SetAction(eFeatureTip tip, Action action);
  void SetPolling(eFeatureTip tip, Action action);
  void TouchTip(eFeatureTip tip);
  void TouchCurrTip(eFeatureTip tip);
  void CheckNewBirdTip(const std::string& id);
  void ActiveTipTask();
  void ActivePollingTask();
  void CheckTipSale();
  // A press on a bird: the guiding finger and the idle countdown come with the guided
  // tutorial; nothing runs yet that this would stop.
  void DisposeDragTip() {}

 private:
  static void Remove(std::vector<std::pair<eFeatureTip, Action>>& map, eFeatureTip tip);
  static void Add(std::vector<std::pair<eFeatureTip, Action>>& map, eFeatureTip tip, Action action);
  void AfterTouch(eFeatureTip tip);
};

}  // namespace game
