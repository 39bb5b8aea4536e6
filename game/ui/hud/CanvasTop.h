#pragma once
// The top bar: the money as it counts up, the income per second below it, and the × 5
// badge with its sparkle while the five-fold profit boost runs.
#include <optional>
#include <string>

#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"
#include "engine/sched/Async.h"
#include "engine/sched/Scheduler.h"
#include "engine/sched/ScopedRoutine.h"
#include "game/core/ICoolDownObserver.h"
#include "game/core/IDpiObserver.h"
#include "game/economy/ValueObservers.h"
#include "game/localization/TextRefresh.h"

namespace engine {
class Label;
class ParticleEmitter;
}  // namespace engine

namespace game {

class CanvasTop : public engine::Component,
                  public IShowMoneyObserver,
                  public IMoneyPerObserver,
                  public IDpiObserver,
                  public ICoolDownObserver,
                  public ITextRefresh {
 public:
  engine::Label* TextMoney = nullptr;
  engine::Label* TextMoneyPer = nullptr;
  engine::SceneObject* Profit5X = nullptr;            // the × 5 badge
  engine::ParticleEmitter* ParticleMain5X = nullptr;  // in the world, behind the badge

  void OnShowMoneyChange(const BigFloat& showmoney) override;
  void OnMoneyPerChange(const BigFloat& moneyPer) override;
  // The money and the income move to the shape's heights; the income's form follows the
  // shape too.
  void UpdateDPI(const DpiValue& dpiValue) override;
  // From the five-fold profit only: the badge and its sparkle while it runs.
  void OnCD(bool isCD, const std::type_info& type) override;
  // A new language or notation: the money and the income written again.
  void RefreshTexts() override;

 protected:
  void Awake() override;
  void OnDestroy() override;

 private:
  // The sparkle stands in the world where the badge is on the screen.
  void PlaceSparkle();
  static engine::Async<void> ShowMoneyPer(engine::Ref<CanvasTop> self, BigFloat moneyPer);
  engine::ScopedRoutine incomeRoutine_;  // a newer rate replaces the one still waiting for its text
  std::optional<BigFloat> moneyPer_;     // the income shown, for a change of shape
};

}  // namespace game
