#pragma once
// A timed boost earned by a rewarded video: idle, or running until an end time kept in
// the save (so it runs on while the app is closed and is found ended, or not, when the
// app comes back). A reward while idle starts it for the table's seconds; a reward while
// it runs extends its end time by as much. Observers hear it start and end, and its
// seconds left every frame while it runs. The two boosts, the speed-up and the five-fold
// profit, fill in their end time, their length and their extra steps.
#include <memory>

#include "engine/core/DateTime.h"
#include "engine/sched/Async.h"
#include "engine/sched/ScopedList.h"
#include "engine/sched/ScopedRoutine.h"
#include "game/core/IState.h"
#include "game/economy/CDStateContext.h"
#include "game/economy/ICoolDownSubject.h"
#include "game/economy/ObserverList.h"

namespace game {

class CoolDownSystem : public IStateObject, public ICoolDownSubject, public ICoolDownTimeSubject {
 public:
  CoolDownSystem();
  ~CoolDownSystem() override;
  CoolDownSystem(const CoolDownSystem&) = delete;
  CoolDownSystem& operator=(const CoolDownSystem&) = delete;

  game::CDStateContext CDStateContext{this};

  eCoolDownStateNow StateNow() const { return CDStateContext.StateNow(); }
  bool IsRunning() const { return StateNow() == eCoolDownStateNow::CD; }
  // The running state's seconds left as last counted; 0 while idle.
  double SecondsLeft() const;

  void RegisterCD(ICoolDownObserver* observer) override { CoolDownObservers.Register(observer); }
  void UnRegisterCD(ICoolDownObserver* observer) override { CoolDownObservers.UnRegister(observer); }
  void NotifyCDChange(bool isCD) override;
  void RegisterCDTime(ICoolDownTimeObserver* observer) override { CoolDownTimeObservers.Register(observer); }
  void UnRegisterCDTime(ICoolDownTimeObserver* observer) override { CoolDownTimeObservers.UnRegister(observer); }
  void NotifyCDTimeChange(double second) override;

  // The saved end time.
  virtual engine::DateTime EndTime() = 0;
  // The seconds one reward adds (the value table's).
  virtual engine::Async<int> AddTime() = 0;
  // Installs a new Idle or CD state of the boost's own classes.
  virtual void SetState(eCoolDownStateNow state);
  // Reports the ad request, then asks for a rewarded video whose reward is AdsCDCallBack.
  virtual void DoCD();
  // The reward of a watched video (sound, analytics, the new or later end time).
  virtual void AdsCDCallBack();

  // The current time is not later than the end time.
  bool IsCD();
  // Enters the state the saved end time implies; the observers hear it.
  void Init();
  // Re-reads the seconds left from the clock (the app came back or got the focus).
  void UpdateCD() { CDStateContext.UpdateCD(); }

  // The boost's state object for a value (nullptr for none).
  virtual std::unique_ptr<ICDState> NewCDState(eCoolDownStateNow state) = 0;

 protected:
  virtual void SetEndTime(engine::DateTime endTime) = 0;
  virtual void ReportWatch() = 0;
  virtual void ReportFinish() = 0;
  // After the end time of a reward that starts the boost is stored.
  virtual void OnStartFromIdle() {}
  // After every reward.
  virtual void AfterReward() {}
  // The boost of this kind in the running scene, found again when a video ends (the
  // scene may have changed meanwhile).
  using Finder = CoolDownSystem* (*)();
  virtual Finder Self() const = 0;

 private:
  static engine::Async<void> Reward(CoolDownSystem* self);

  ObserverList<ICoolDownObserver> CoolDownObservers;
  ObserverList<ICoolDownTimeObserver> CoolDownTimeObservers;
  engine::ScopedList<engine::ScopedRoutine> rewards_;  // end with the boost
};

}  // namespace game
