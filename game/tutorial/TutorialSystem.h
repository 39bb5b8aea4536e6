#pragma once
// The feature tips: which features the player has unlocked, the guided tips still to do
// and the background tips that wait for their moment, and the guiding finger that shows
// each move. The rest of the game asks HadTip and reports progress with TouchTip and
// TouchCurrTip.
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/Math.h"
#include "engine/sched/Async.h"
#include "engine/sched/ScopedRoutine.h"
#include "engine/sched/ScopedTimer.h"
#include "game/core/Common.h"
#include "game/core/Singleton.h"
#include "game/save/eFeatureTip.h"

namespace engine {
class Animator;
class SceneObject;
}  // namespace engine

namespace game {

class Bird;
struct PlayerData;

class TutorialSystem : public Singleton<TutorialSystem> {
 public:
  using Action = std::function<void()>;

  static constexpr int PLACE_1st_IDX = 2;
  static constexpr int PLACE_2nd_IDX = 1;
  static constexpr int OpenSpeed_MaxBirdLv = 4;
  static constexpr int BalloonBird_MaxBirdLv = 5;
  static constexpr int OpenShop__MaxBirdLv = 6;
  static constexpr int RatePopup_MaxBirdLv = 7;
  static constexpr float DELAY_SHOW = 0.5f;
  static constexpr float SPEED_MERGE = 4;
  static constexpr float SPEED_WHEEL = 4;
  static constexpr float SPEED_SALE = 9.6f;
  static constexpr float IDLE_CD = 8;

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
  bool IsTeachingSale() const;
  // The first guided tip still to do, or None when the guided tutorial is over.
  eFeatureTip CurrentTip() const { return tipSequence.empty() ? FeatureTipNone : tipSequence.front().first; }

  void SetAction(eFeatureTip tip, Action action);
  void SetPolling(eFeatureTip tip, Action action);
  void TouchTip(eFeatureTip tip);
  void TouchCurrTip(eFeatureTip tip);
  void CheckNewBirdTip(const std::string& id);
  void CloseNewBirdCheck();
  void ActiveTipTask();
  void ActivePollingTask();
  void CheckTipSale();
  void CheckTipReward();
  void ResetTutoriaIdleBird(Bird* bird);

  // The finger: a tap hint at pos (shown after DELAY_SHOW) and the action after as long.
  void ShowTip(eFeatureTip tip, engine::Vec3 pos, Action action = nullptr);
  void SetFinger(bool show, engine::Vec3 pos = {});
  void DisposeDragTip();

  // For the harness and tests.
  bool FingerVisible() const;
  engine::Vec3 FingerPosition() const;
  std::string FingerState() const;
  float IdleCountdown() const { return cdIng; }

 private:
  static void Remove(std::vector<std::pair<eFeatureTip, Action>>& map, eFeatureTip tip);
  static void Add(std::vector<std::pair<eFeatureTip, Action>>& map, eFeatureTip tip, Action action);
  void AfterTouch(eFeatureTip tip);
  bool CheckFinger();
  void PlayFinger(const char* state);
  void StartMergeDemo();
  void StartTrackDemo(eFeatureTip tip, engine::Vec3 from);
  void StopDemos();
  void CheckCountDownIdleToTip();
  static engine::Async<void> FingerMoving(TutorialSystem* self, engine::Vec3 start, engine::Vec3 end, eFeatureTip tip,
                                          float speed);
  static engine::Async<void> CountDownIdle(TutorialSystem* self);
  void StartSaleLesson(Bird* bird);
  void EndSaleLesson();

  engine::SceneObject* finger_ = nullptr;
  engine::Animator* fingerAnimator_ = nullptr;
  // The service lives for the process and owns its timers and routines, which therefore
  // may use it; they stop when it goes.
  engine::ScopedTimer disposable;
  engine::ScopedTimer actionDelay_;
  engine::ScopedRoutine TrackDemoHandle, MergeDemoHandle, drag2Wheel, dragToSale, countdown_;
  float cdIng = IDLE_CD;
  engine::Vec3 dragStartPos;
  Bird* birdToBeSlaughtered = nullptr;
  bool teachingSale_ = false;
};

}  // namespace game
