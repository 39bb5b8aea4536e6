#pragma once
// The player's money, income rate, experience and level. Every change goes through here:
// it is mirrored into the save model and told to the observers. The displayed money runs
// after the balance in small steps; experience raises the level with a money reward.
#include <vector>

#include "engine/anim/TweenSystem.h"
#include "engine/sched/Async.h"
#include "engine/sched/ScopedList.h"
#include "engine/sched/ScopedRoutine.h"
#include "engine/sched/ScopedTimer.h"
#include "game/core/BigFloat.h"
#include "game/core/Common.h"
#include "game/core/Singleton.h"
#include "game/economy/IncomeTally.h"
#include "game/economy/ObserverList.h"
#include "game/economy/ValueObservers.h"

namespace game {

class ValueSystem : public Singleton<ValueSystem> {
 public:
  static constexpr int SpaceCount = 10;
  static constexpr float TweenShowMoneyTime = 0.25f;
  static constexpr int TIRO_LEVEL = 12;
  static constexpr float waitseconds = 0.025f;
  // A level-up's popup is queued this long after the level rises, with the new level and
  // the reward credited.
  static constexpr float kLevelUpPopupDelay = 0.45f;

  ~ValueSystem();

  // Loads money, level and experience from the save; the income rate starts at 0.
  void Init();

  const BigFloat& Money() const { return money; }
  void SetMoney(const BigFloat& value);
  const BigFloat& MoneyPer() const { return moneyPer; }
  void SetMoneyPer(const BigFloat& value);
  int Level() const { return level; }
  void SetLevel(int value);
  int Exp() const { return exp; }
  void SetExp(int value);
  const BigFloat& ShowMoney() const { return showMoney; }
  void SetShowMoney(const BigFloat& value);
  float ShowExp() const { return showExp; }
  void SetShowExp(float value);

  // The source goes to the income tally; ownDivisor > 1 when a video boost multiplied the
  // amount by it (the rest of the amount is the video's).
  void AddMoney(const BigFloat& addMoney, eIncome source = eIncome::Other, int ownDivisor = 1);
  // The gains of this run by source, for the state dump.
  const IncomeTally& Income() const { return income; }
  IncomeTally& Income() { return income; }
  // Never leaves a negative balance; the display follows at once.
  void MinusMoney(const BigFloat& minusMoney);
  // At most one level-up per call; the rest of the experience stays for the next gain.
  engine::Async<void> AddExp(int gain);
  // The level-up reward before rounding.
  engine::Async<BigFloat> GetProfit(int newLevel);

  void RegisterMoney(IMoneyObserver* o) { MoneyObservers.Register(o); }
  void UnRegisterMoney(IMoneyObserver* o) { MoneyObservers.UnRegister(o); }
  void NotifyMoney() {
    MoneyObservers.Notify([this](IMoneyObserver& o) { o.OnMoneyChange(money); });
  }
  void RegisterShowMoney(IShowMoneyObserver* o) { ShowMoneyObservers.Register(o); }
  void UnRegisterShowMoney(IShowMoneyObserver* o) { ShowMoneyObservers.UnRegister(o); }
  void NotifyShowMoney() {
    ShowMoneyObservers.Notify([this](IShowMoneyObserver& o) { o.OnShowMoneyChange(showMoney); });
  }
  void RegisterMoneyPer(IMoneyPerObserver* o) { MoneyPerObservers.Register(o); }
  void UnRegisterMoneyPer(IMoneyPerObserver* o) { MoneyPerObservers.UnRegister(o); }
  void NotifyMoneyPer() {
    MoneyPerObservers.Notify([this](IMoneyPerObserver& o) { o.OnMoneyPerChange(moneyPer); });
  }
  void RegisterLevel(ILevelObserver* o) { LevelObservers.Register(o); }
  void UnRegisterLevel(ILevelObserver* o) { LevelObservers.UnRegister(o); }
  void NotifyLevel() {
    LevelObservers.Notify([this](ILevelObserver& o) { o.OnLevelChange(level); });
  }
  void RegisterExp(IExpObserver* o) { ExpObservers.Register(o); }
  void UnRegisterExp(IExpObserver* o) { ExpObservers.UnRegister(o); }
  void NotifyExp() {
    ExpObservers.Notify([this](IExpObserver& o) { o.OnExpChange(exp); });
  }
  void RegisterShowExp(IShowExpObserver* o) { ShowExpObservers.Register(o); }
  void UnRegisterShowExp(IShowExpObserver* o) { ShowExpObservers.UnRegister(o); }
  void NotifyShowExp() {
    ShowExpObservers.Notify([this](IShowExpObserver& o) { o.OnShowExpChange(showExp); });
  }

  bool IsMoneyAnimating() const;

 private:
  // The saved level and experience brought into the experience table's range.
  static int LevelInRange(int saved);
  int ExpInRange(int saved) const;
  static engine::Async<void> MoneyAnimation(ValueSystem* self, BigFloat step, long steps);
  void StartMoneyAnimation(const BigFloat& step, long steps);

  BigFloat money, showMoney, moneyPer, TweenMoneySpace;
  IncomeTally income;
  int exp = 0;
  float showExp = 0;
  int level = 0;
  engine::ScopedRoutine MoneyTweenHandle;  // a new count-up replaces the one running
  // The delayed steps of a level-up and the experience bar's tween, dropped with the service.
  engine::ScopedList<engine::ScopedTimer> timers_;
  engine::Tween showExpTween_;
  ObserverList<IMoneyObserver> MoneyObservers;
  ObserverList<IShowMoneyObserver> ShowMoneyObservers;
  ObserverList<IMoneyPerObserver> MoneyPerObservers;
  ObserverList<ILevelObserver> LevelObservers;
  ObserverList<IExpObserver> ExpObservers;
  ObserverList<IShowExpObserver> ShowExpObservers;
};

}  // namespace game
