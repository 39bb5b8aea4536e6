#pragma once
// The top bar: the money as it counts up, and the income per second below it.
#include <string>

#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"
#include "engine/sched/Async.h"
#include "engine/sched/ScopedRoutine.h"
#include "game/economy/ValueObservers.h"

namespace engine {
class Label;
}

namespace game {

class CanvasTop : public engine::Component, public IShowMoneyObserver, public IMoneyPerObserver {
 public:
  engine::Label* TextMoney = nullptr;
  engine::Label* TextMoneyPer = nullptr;

  void OnShowMoneyChange(const BigFloat& showmoney) override;
  void OnMoneyPerChange(const BigFloat& moneyPer) override;

 protected:
  void Awake() override;
  void OnDestroy() override;

 private:
  static engine::Async<void> ShowMoneyPer(engine::Ref<CanvasTop> self, BigFloat moneyPer);
  engine::ScopedRoutine incomeRoutine_;  // a newer rate replaces the one still waiting for its text
};

}  // namespace game
