#pragma once
// One row of the shop: a bird kind sold for money at a price that grows with every money
// buy of that kind. The row shows the bird (a silhouette until the player has owned it),
// the level of the bird that unlocks it ("?" for a row that never unlocks), the price, and
// by the player's highest bird the two video offers: a discount on the next buy, or the
// bird for free in a box. A buy may be followed by the offer to upgrade the bird.
#include <string>

#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"
#include "engine/sched/Async.h"
#include "engine/sched/ScopedRoutine.h"
#include "game/core/BigFloat.h"
#include "game/economy/ValueObservers.h"

namespace engine {
class Image;
class Label;
class SceneObject;
}  // namespace engine

namespace game {

class Bird;
class BirdTable;
class Button_Stan;
class ShopTable;

class ElementShop : public engine::Component, public IMoneyObserver {
 public:
  static constexpr float kDiscountRate = 0.8f;

  std::string ID;
  BirdTable* birdTable = nullptr;
  ShopTable* shopTable = nullptr;
  engine::Image* ImageBirdIcon = nullptr;
  Button_Stan* ButtonBuy = nullptr;
  Button_Stan* ButtonDiscount = nullptr;
  Button_Stan* ButtonFree = nullptr;
  engine::SceneObject* lockImage = nullptr;
  engine::SceneObject* discountTag = nullptr;
  engine::Label* TextUnlockLevel = nullptr;
  engine::Label* TextCost = nullptr;
  // Where a buy's sparkle is drawn: the shop's panel, over the whole list (set by the shop).
  engine::SceneObject* sparkleParent = nullptr;

  const BigFloat& Cost() const { return cost; }
  // The price shown, written into the price label.
  void SetCost(const BigFloat& value);

  engine::Async<void> SetData(std::string id);
  // On every opening of the shop: the icon's tint, the price and the offers.
  void Show();
  engine::Async<void> UpdateCost();
  engine::Async<void> Refresh();
  void Buy();
  void DoDiscount();
  void DoFree();
  // The upgrade offer follows a buy by chance, and only of a row whose unlocking bird is
  // the player's highest.
  engine::Async<bool> CanUpgrade();
  // The player's answer to the upgrade offer: an earned upgrade replaces the bought bird
  // by a box holding the next kind.
  void BuyBird(const std::string& birdID, bool isUpgrade, Bird* bird);
  void CallBackDiscount();
  void CallBackFree();

  // What the row shows now (the state dump and the tests read it).
  bool Locked() const;
  bool DiscountOffered() const;
  bool FreeOffered() const;
  bool TagShown() const;
  bool CanBuy() const;

  void OnMoneyChange(const BigFloat& money) override;

 protected:
  void Start() override;
  void OnDestroy() override;

 private:
  static engine::Async<void> BuyRoutine(engine::Ref<ElementShop> row, BigFloat price);
  static void ShowOffer(engine::SceneObject* o, bool shown);
  static bool Shown(const engine::SceneObject* o);

  BigFloat cost;
  bool observing_ = false;
  engine::ScopedRoutine buying_;
};

}  // namespace game
