/*
 * Runs one shop row, from loading its tables to paying for the bird. SetData must run first, since
 * it sets the ID and the tables the other steps read. The cost field ties the row together:
 * UpdateCost writes it, OnMoneyChange compares the money with it, and Buy charges it. A buy, a
 * discount video and a free video each leave the row for a while, so they come back through a Ref
 * that is empty once the row is gone.
 */
#include "game/ui/popups/ElementShop.h"

#include <string>

#include "engine/Engine.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/RectTransform.h"
#include "game/ads/AdsSystem.h"
#include "game/analytics/AnalyticsSystem.h"
#include "game/audio/MusicSystem.h"
#include "game/birds/Bird.h"
#include "game/board/BirdCloner.h"
#include "game/board/Place.h"
#include "game/board/PlaceGroup.h"
#include "game/core/Common.h"
#include "game/economy/ValueSystem.h"
#include "game/localization/LabelLocalization.h"
#include "game/resources/AtlasStation.h"
#include "game/resources/ResourceStation.h"
#include "game/save/PlayerDataSystem.h"
#include "game/scene/GameSystem.h"
#include "game/tables/BirdTable.h"
#include "game/tables/SmallTables.h"
#include "game/ui/Button_Stan.h"
#include "game/ui/ParticleTemplates.h"
#include "game/ui/UIStation.h"
#include "game/ui/popups/PopupAdsUpgrade.h"
#include "game/ui/popups/PopupNoSpace.h"

namespace game {

namespace {

// No board counts as not full; the later steps check the cloner for themselves.
bool BoardFull() {
  const PlaceGroup* board = GameSystem::Board();
  return board && board->IsFull();
}

// Straight over the shop, not through the queue: the shop holds the queue's turn.
void ShowNoSpace() { (void)PopupNoSpace::PopShow({}); }

// The sparkle bursts from the buy button, over the shop's panel: in the world it would lie
// under the popup, out of sight.
void SparkleAt(const Button_Stan* button, engine::SceneObject* over) {
  const auto* rt = button ? button->Object().GetComponent<engine::RectTransform>() : nullptr;
  if (rt && over) PlayParticleOver("ParticleShopBuy", *over, rt->ScreenCenter());
}

}  // namespace

void ElementShop::Start() {
  ValueSystem::Instance().RegisterMoney(this);
  observing_ = true;
  if (ButtonBuy) ButtonBuy->AddListener([this] { Buy(); });
  if (ButtonDiscount) ButtonDiscount->AddListener([this] { DoDiscount(); });
  if (ButtonFree) ButtonFree->AddListener([this] { DoFree(); });
  OnMoneyChange(ValueSystem::Instance().Money());
}

void ElementShop::OnDestroy() {
  // A row destroyed before Start never registered, and at shutdown the value system may already be
  // gone.
  if (observing_ && ValueSystem::HasInstance()) ValueSystem::Instance().UnRegisterMoney(this);
}

void ElementShop::SetCost(const BigFloat& value) {
  cost = value;
  if (TextCost) TextCost->text = Common::BigNumberString(cost);
}

engine::Async<void> ElementShop::SetData(std::string id) {
  ID = id;
  ResourceStation& resources = ResourceStation::Instance();
  birdTable = co_await resources.LoadJson<BirdTable>();
  shopTable = co_await resources.LoadJson<ShopTable>();
  if (ImageBirdIcon)
    ImageBirdIcon->sprite = AtlasStation::Instance().CachedSprite(eBundle::BirdSpriteAtlas, birdTable->Asset(ID));
  const std::string unlock = shopTable->Unlock(ID);
  if (TextUnlockLevel) {
    // An empty text also serves as the sign to hide the badge below, so a new case here must not
    // return one unless the badge should go.
    TextUnlockLevel->text = shopTable->IsUnlockNone(ID)   ? std::string()
                            : shopTable->IsUnlockLock(ID) ? std::string("?")
                                                          : std::to_string(birdTable->Level(unlock));
    // A row that is always for sale has no level to show.
    if (engine::SceneObject* badge = TextUnlockLevel->Object().Parent())
      badge->SetActive(!TextUnlockLevel->text.empty());
  }
  if (auto font = co_await LoadNumberFont()) {
    if (TextCost) TextCost->style.font = font;
    if (TextUnlockLevel) TextUnlockLevel->style.font = font;
  }
  co_await UpdateCost();
  OnMoneyChange(ValueSystem::Instance().Money());
}

void ElementShop::Show() {
  if (ImageBirdIcon)
    ImageBirdIcon->color =
        PlayerDataSystem::Instance().HaveBird(ID) ? engine::Color::White() : engine::Color::Rgba8(0, 0, 0);
  (void)UpdateCost();
  (void)Refresh();
}

// The discount is worked out from GetNewCost's price each time, never from cost, so repeated calls
// don't compound it: 250 gives 200 on every call. The button is judged again because a new price
// can change the answer with the money unchanged.
engine::Async<void> ElementShop::UpdateCost() {
  PlayerDataSystem& players = PlayerDataSystem::Instance();
  BigFloat price = co_await players.GetNewCost(ID);
  if (players.GetBirdBuyState(ID).HaveDiscount) price = (price * BigFloat::Parse(kDiscountRate)).Round();
  SetCost(price);
  OnMoneyChange(ValueSystem::Instance().Money());
}

engine::Async<void> ElementShop::Refresh() {
  PlayerDataSystem& players = PlayerDataSystem::Instance();
  const bool locked = co_await players.IsLockBirdBuy(ID);
  const bool discount = players.GetBirdBuyState(ID).HaveDiscount;
  // A lock rules out both offers and the tag. A held discount takes its own video offer away and
  // shows the tag in its place, while the free offer doesn't depend on it. Until SetData has the
  // shop table, neither offer shows.
  const bool freeOffer = !locked && shopTable && players.IsMaxBird(shopTable->AdsFree(ID));
  const bool discountOffer = !locked && !discount && shopTable && players.IsMaxBird(shopTable->AdsDiscount(ID));
  ShowOffer(lockImage, locked);
  ShowOffer(ButtonFree ? &ButtonFree->Object() : nullptr, freeOffer);
  ShowOffer(ButtonDiscount ? &ButtonDiscount->Object() : nullptr, discountOffer);
  ShowOffer(discountTag, !locked && discount);
}

void ElementShop::ShowOffer(engine::SceneObject* o, bool shown) {
  if (o) o->SetActive(shown);
}

// The getters built on this read the objects themselves rather than flags of their own, so they
// can't drift from what the row shows.
bool ElementShop::Shown(const engine::SceneObject* o) { return o && o->ActiveSelf(); }

bool ElementShop::Locked() const { return Shown(lockImage); }
bool ElementShop::DiscountOffered() const { return ButtonDiscount && Shown(&ButtonDiscount->Object()); }
bool ElementShop::FreeOffered() const { return ButtonFree && Shown(&ButtonFree->Object()); }
bool ElementShop::TagShown() const { return Shown(discountTag); }
bool ElementShop::CanBuy() const { return ButtonBuy && ButtonBuy->interactable; }

void ElementShop::OnMoneyChange(const BigFloat& money) {
  // Exactly enough is enough: 80 of money buys at a cost of 80.
  if (ButtonBuy) ButtonBuy->SetInteractable(money >= cost);
}

// The full board is checked before the money, so the player hears about the missing space first.
// The price is handed over by value: what the row shows may change while the bird is being made,
// but the charge stays the one pressed.
void ElementShop::Buy() {
  if (BoardFull()) return ShowNoSpace();
  if (ValueSystem::Instance().Money() < cost) return;
  MusicSystem::Instance()->PlaySound(SoundName::ShopMoneyBuy);
  SparkleAt(ButtonBuy, sparkleParent);
  buying_ = engine::Engine::Current()->scheduler.Start(BuyRoutine(engine::Ref(*this), cost));
}

// The bird first; then its count, the used discount and the money, saved together: a
// save between them would let a crash keep the bird and give the money back.
engine::Async<void> ElementShop::BuyRoutine(engine::Ref<ElementShop> row, BigFloat price) {
  BirdCloner* cloner = GameSystem::Cloner();
  ElementShop* self = row.Get();
  if (!cloner || !self) co_return;
  // Copied out because the row may be gone when BuyBird returns, and the payment below must still
  // go through.
  const std::string id = self->ID;
  Bird* bird = co_await cloner->BuyBird(id);
  if (!bird) co_return;  // no room after all: nothing is taken
  PlayerDataSystem& players = PlayerDataSystem::Instance();
  // There is no co_await from here to Save, so no other routine can run with the bird counted but
  // not yet paid for.
  players.AddBirdBuyStateTimes(id, false);
  players.SetBirdBuyStateDiscount(id, false, false);
  ValueSystem::Instance().MinusMoney(price);
  players.Save();
  // The player can merge or sell the bird while the row refreshes, so it is followed by a Ref, and
  // the row is fetched again after each wait.
  engine::Ref<Bird> bought(*bird);
  if (!(self = row.Get())) co_return;
  co_await self->UpdateCost();
  if (!(self = row.Get())) co_return;
  co_await self->Refresh();
  if (!(self = row.Get())) co_return;
  const bool upgrade = co_await self->CanUpgrade();
  if (!upgrade || !bought.Get()) co_return;
  PopupAdsUpgrade* popup = co_await UIStation::Canvas<PopupAdsUpgrade>();
  Bird* stillThere = bought.Get();
  // A living Bird object may by now be of another kind; the offer was for this one only.
  if (!stillThere || stillThere->ID != id) co_return;
  popup->Show(id, stillThere, [row](const std::string& birdID, bool isUpgrade, Bird* b) {
    if (ElementShop* r = row.Get()) r->BuyBird(birdID, isUpgrade, b);
  });
}

engine::Async<bool> ElementShop::CanUpgrade() {
  const float r = engine::Engine::Current()->random.Range(0.0f, 1.0f);
  ValueTable* values = co_await ResourceStation::Instance().LoadJson<ValueTable>();
  // With a probability of 0.3, a draw of 0.25 goes on to the unlock test and 0.4 ends here.
  if (r > values->UpgradeProbability()) co_return false;
  ShopTable* shop = co_await ResourceStation::Instance().LoadJson<ShopTable>();
  co_return shop->Unlock(ID) == PlayerDataSystem::Instance().GetMaxBird();
}

void ElementShop::BuyBird(const std::string& birdID, bool isUpgrade, Bird* bird) {
  if (!isUpgrade || !birdTable) return;
  const std::string nextID = birdTable->Next(birdID);
  // The bird may have gone meanwhile (merged, sold): only a bird still standing on its
  // place is taken off it.
  if (bird && bird->ID == birdID && bird->Place && bird->Place->Bird == bird) {
    // The place is emptied in the save and on the board before the box is asked for, so even on a
    // full board the box can take the place just freed.
    Place* place = bird->Place;
    PlayerDataSystem::Instance().SetPlaceStateEmpty(place->PlaceID, false);
    place->SetBird(nullptr, true);
    bird->SetPlace(nullptr);
    bird->MoveOut();
  }
  // With the bird gone the board may have filled meanwhile: the box then waits as a free
  // bird's does.
  BirdCloner* cloner = GameSystem::Cloner();
  if (cloner && !cloner->CloneBoxOrKeep(eBoxType::AdsUpgrade, nextID)) ShowNoSpace();
}

void ElementShop::DoDiscount() {
  MusicSystem::Instance()->PlaySound(SoundName::ButtonYes);
  AnalyticsSystem::WatchAds_Discount();
  AdsSystem::Instance().WatchForReward([row = engine::Ref(*this)] {
    if (ElementShop* self = row.Get()) self->CallBackDiscount();
  });
}

void ElementShop::CallBackDiscount() {
  MusicSystem::Instance()->PlaySound(SoundName::AdsFinish);
  AnalyticsSystem::FinishAds_Discount();
  PlayerDataSystem::Instance().SetBirdBuyStateDiscount(ID, true);
  (void)UpdateCost();
  (void)Refresh();
}

void ElementShop::DoFree() {
  MusicSystem::Instance()->PlaySound(SoundName::ButtonYes);
  // Checked before the video, so nobody watches one for a box with no place to land.
  if (BoardFull()) return ShowNoSpace();
  AnalyticsSystem::WatchAds_Free();
  AdsSystem::Instance().WatchForReward([row = engine::Ref(*this)] {
    if (ElementShop* self = row.Get()) self->CallBackFree();
  });
}

// The board may have filled while the video played: the box then waits in the save for
// the first place that frees, and the player is told there is no room for now.
void ElementShop::CallBackFree() {
  MusicSystem::Instance()->PlaySound(SoundName::AdsFinish);
  AnalyticsSystem::FinishAds_Free();
  BirdCloner* cloner = GameSystem::Cloner();
  if (cloner && !cloner->CloneBoxOrKeep(eBoxType::AdsFree, ID)) ShowNoSpace();
}

}  // namespace game
