/*
 * Keeps the shop's list of rows and its money line up to date. Awake registers for money changes
 * and starts Init, which builds the rows one at a time across awaits, while Show may already run.
 * ElementShops is shared by the two: Show refreshes the rows present so far, and Init shows the
 * later ones itself if the popup is open.
 */
#include "game/ui/popups/PopupShop.h"

#include "engine/Engine.h"
#include "engine/core/Log.h"
#include "engine/ui/Button.h"
#include "engine/ui/Label.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollList.h"
#include "game/audio/MusicSystem.h"
#include "game/core/Common.h"
#include "game/economy/ValueSystem.h"
#include "game/localization/LabelLocalization.h"
#include "game/resources/ResourceStation.h"
#include "game/tables/BirdTable.h"
#include "game/tutorial/TutorialSystem.h"
#include "game/ui/DragScroll_Stan.h"
#include "game/ui/UIStation.h"
#include "game/ui/popups/ElementShop.h"

namespace game {

engine::Async<void> PopupShop::PopShow(PopupArgs) {
  PopupShop* popup = co_await UIStation::Canvas<PopupShop>();
  popup->Show();
}

void PopupShop::Awake() {
  ValueSystem::Instance().RegisterMoney(this);
  // Remembers that registration happened, so OnDestroy undoes it only for a popup whose Awake ran.
  observing_ = true;
  GUIBase::Awake();
  building_ = engine::Engine::Current()->scheduler.Start(Init(engine::Ref(*this)));
  if (TextMoney) fonts_ = engine::Engine::Current()->scheduler.Start(LoadFont(engine::Ref(*TextMoney)));
}

engine::Async<void> PopupShop::LoadFont(engine::Ref<engine::Label> money) {
  auto font = co_await LoadNumberFont();
  if (engine::Label* label = money.Get()) label->style.font = std::move(font);
}

void PopupShop::OnDestroy() {
  if (observing_ && ValueSystem::HasInstance()) ValueSystem::Instance().UnRegisterMoney(this);
}

// One row per shop-table entry, one after another. A row naming a bird the bird table
// lacks would sell nothing anyone could place: it is left out, and the rest of the shop
// works.
engine::Async<void> PopupShop::Init(engine::Ref<PopupShop> popup) {
  ResourceStation& resources = ResourceStation::Instance();
  const ShopTable* shop = co_await resources.LoadJson<ShopTable>();
  const BirdTable* birds = co_await resources.LoadJson<BirdTable>();
  int index = 0;
  for (const std::string& id : shop->GetListID()) {
    if (!birds->Contains(id)) {
      engine::Log::Error("the shop's row " + id + " names a bird the bird table lacks; it is left out");
      continue;
    }
    // Looked up again after the awaits, as the popup may have been destroyed meanwhile.
    PopupShop* self = popup.Get();
    if (!self || !self->content) co_return;
    ElementShop* row = co_await resources.Load<ElementShop>(eBundle::Element, kRowTemplate, &self->content->Object());
    if (!(self = popup.Get())) co_return;
    // Row centres lie half a row below their slot's top: index 0 gives -106, index 1 gives -318.
    // The index counts placed rows, not table entries, so a row left out leaves no gap.
    if (auto* rt = row->Object().GetComponent<engine::RectTransform>())
      rt->anchoredPosition = {0, -kRowHeight * (float(index) + 0.5f)};
    row->Object().SetName("ElementShop_" + id);
    if (auto* drag = row->Object().GetComponent<DragScroll_Stan>()) drag->scrollRect = self->scroll;
    row->sparkleParent = self->group ? self->group : &self->Object();
    self->ElementShops.push_back(row);
    ++index;
    co_await row->SetData(id);
    // A Show that ran before this row was in the list could not reach it, and one that ran during
    // SetData came before its data was in.
    if ((self = popup.Get()) && self->IsOpen()) row->Show();
  }
  if (PopupShop* self = popup.Get()) {
    // Ten rows make a content height of 2120; until this line the height stays as the layout set
    // it, zero.
    if (self->content) self->content->sizeDelta.y = kRowHeight * float(index);
    self->built_ = true;
  }
}

void PopupShop::Start() {
  if (ButtonX) ButtonX->AddListener([this] { Close(); });
  TutorialSystem::Instance().TouchTip(eFeatureTip::OpenShop);
}

void PopupShop::Show() {
  GUIBase::Show();
  if (group) ShowPopupScale(*group);
  OnMoneyChange(ValueSystem::Instance().Money());
  for (ElementShop* row : ElementShops) row->Show();
}

void PopupShop::OnMoneyChange(const BigFloat& money) {
  if (TextMoney) TextMoney->text = "<sprite=0> " + Common::BigNumberString(money);
}

void PopupShop::Close() {
  MusicSystem::Instance()->PlaySound(SoundName::ButtonNo);
  Hide();
}

void PopupShop::Hide() {
  if (UIStation::HasInstance()) UIStation::Instance()->RemoveAction(eUI::Shop);
  GUIBase::Hide();
}

// Also nullptr for a row that Init has not reached yet or has left out; IsBuilt tells when the
// list is complete.
ElementShop* PopupShop::Row(const std::string& id) const {
  for (ElementShop* row : ElementShops)
    if (row->ID == id) return row;
  return nullptr;
}

}  // namespace game
