#pragma once
// The shop: the player's money and a scrolling list of every bird kind of the shop table,
// each row sold at its own growing price. The rows are built once, on the first opening,
// and refreshed on every later one. Queued by the HUD's shop button under eUI::Shop.
#include <memory>
#include <string>
#include <vector>

#include "engine/scene/Ref.h"
#include "engine/sched/Async.h"
#include "engine/sched/ScopedRoutine.h"
#include "game/economy/ValueObservers.h"
#include "game/ui/GUIBase.h"
#include "game/ui/UiLineUp.h"

namespace engine {
class Button;
class Label;
class RectTransform;
class ScrollList;
}  // namespace engine

namespace game {

class ElementShop;

class PopupShop : public GUIBase, public IMoneyObserver {
 public:
  static constexpr const char* kRowTemplate = "ElementShop";  // of the Element bundle
  static constexpr float kRowHeight = 212;

  std::vector<ElementShop*> ElementShops;  // in shop-table order
  engine::Label* TextMoney = nullptr;
  engine::Button* ButtonX = nullptr;
  engine::ScrollList* scroll = nullptr;
  engine::RectTransform* content = nullptr;
  engine::SceneObject* group = nullptr;

  static engine::Async<void> PopShow(PopupArgs parameters);
  void Show() override;
  void Close();
  // Gives its queue entry back.
  void Hide() override;
  // The row of that bird, or nullptr.
  ElementShop* Row(const std::string& id) const;
  // The list has all its rows (they are built one after another on the first opening).
  bool IsBuilt() const { return built_; }

  void OnMoneyChange(const BigFloat& money) override;

 protected:
  void Awake() override;
  void Start() override;
  void OnDestroy() override;

 private:
  static engine::Async<void> Init(engine::Ref<PopupShop> popup);
  static engine::Async<void> LoadFont(engine::Ref<engine::Label> money);
  engine::ScopedRoutine building_;
  engine::ScopedRoutine fonts_;
  bool built_ = false;
  bool observing_ = false;
};

std::unique_ptr<engine::SceneObject> BuildPopupShop();
std::unique_ptr<engine::SceneObject> BuildElementShop();

}  // namespace game
