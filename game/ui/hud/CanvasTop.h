#pragma once
// The top bar: the money as it counts up, and the income per second below it.
#include <optional>
#include <string>

#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"
#include "engine/sched/Async.h"
#include "engine/sched/Scheduler.h"
#include "engine/sched/ScopedRoutine.h"
#include "game/core/IDpiObserver.h"
#include "game/economy/ValueObservers.h"

namespace engine {
class Label;
}

namespace game {

class CanvasTop : public engine::Component, public IShowMoneyObserver, public IMoneyPerObserver, public IDpiObserver {
 public:
  engine::Label* TextMoney = nullptr;
  engine::Label* TextMoneyPer = nullptr;

  void OnShowMoneyChange(const BigFloat& showmoney) override;
  void OnMoneyPerChange(const BigFloat& moneyPer) override;
  // The money and the income move to the shape's heights; the income's form follows the
  // shape too.
  void UpdateDPI(const DpiValue& dpiValue) override;

 protected:
  void Awake() override;
  void OnDestroy() override;

 private:
  static engine::Async<void> ShowMoneyPer(engine::Ref<CanvasTop> self, BigFloat moneyPer);
  engine::ScopedRoutine incomeRoutine_;  // a newer rate replaces the one still waiting for its text
  std::optional<BigFloat> moneyPer_;     // the income shown, for a change of shape
};

}  // namespace game
