#pragma once
// The bottom bar: the buy button with its price, and the shop button.
#include <memory>
#include <string>

#include "engine/core/Math.h"
#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"
#include "engine/sched/Async.h"
#include "game/core/BigFloat.h"
#include "game/core/IDpiObserver.h"
#include "game/core/IState.h"
#include "game/economy/ValueObservers.h"
#include "game/localization/TextRefresh.h"
#include "game/ui/hud/CanvasBottomStateContext.h"

namespace engine {
class Button;
class Label;
}  // namespace engine

namespace game {

class CanvasBottom : public engine::Component,
                     public IStateObject,
                     public IMoneyObserver,
                     public IDpiObserver,
                     public ITextRefresh {
 public:
  engine::Button* ButtonBuyLvMin = nullptr;
  engine::Label* TextLvMinCost = nullptr;
  engine::Button* ButtonShop = nullptr;
  engine::SceneObject* shopBadge = nullptr;
  game::CanvasBottomStateContext CanvasBottomStateContext{this};
  BigFloat MinLvCost;
  std::string buyBird;  // the bird the buy button buys now

  void Init();
  engine::Async<std::string> DEFAULT_BUY_BIRD();
  engine::Async<void> RefreshMinLvCost();
  void BuyLvMin();
  // A tutorial buy onto the tutorial places; false (and nothing taken) without the money
  // or without a free tutorial place.
  bool BuyLvMinTutorial(int placeIndex);
  void RefreshCanBuy();
  void SetState(eCanvasBottomState state);
  eCanvasBottomState StateNow() const { return CanvasBottomStateContext.StateNow(); }
  engine::Vec3 BuyButtonPos() const;
  engine::Vec3 ShopButtonPos() const;
  void ShowTip(bool show);
  void ActiveButtons();

  void OnMoneyChange(const BigFloat& money) override;
  void UpdateDPI(const DpiValue& dpiValue) override;
  // A new notation: the price written again.
  void RefreshTexts() override;

 protected:
  void Awake() override;
  void Start() override;
  void OnDestroy() override;

 private:
  void BuyClick();
  void Shop();
  void SetTutroial();
  static engine::Async<void> Buy(engine::Ref<CanvasBottom> self, BigFloat price);
  static engine::Async<void> TutorialBuy(engine::Ref<CanvasBottom> self, int placeIndex);
  static void TakeBuyWhole(const std::string& id, const BigFloat& price);
};

}  // namespace game
