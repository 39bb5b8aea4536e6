/*
 * Runs the buy button with its price and the shop button. A change of money starts a new look-up
 * of the offered bird and its price, and asks the state context to check whether the buy button
 * can be pressed. A buy click is passed to that context too, unless something is held or the board
 * is full. The purchases are coroutines: they place the bird first, then take the money and save,
 * and last refresh the price if the bar still exists.
 */
#include "game/ui/hud/CanvasBottom.h"

#include "engine/Engine.h"
#include "engine/core/Log.h"
#include "engine/render/Camera.h"
#include "engine/render/RenderSystem.h"
#include "engine/ui/Button.h"
#include "engine/ui/Label.h"
#include "engine/ui/RectTransform.h"
#include "game/audio/MusicSystem.h"
#include "game/board/BirdCloner.h"
#include "game/board/Place.h"
#include "game/board/PlaceGroup.h"
#include "game/core/Common.h"
#include "game/economy/ValueSystem.h"
#include "game/resources/ResourceStation.h"
#include "game/save/PlayerDataSystem.h"
#include "game/scene/GameSystem.h"
#include "game/tables/BirdTable.h"
#include "game/tables/SmallTables.h"
#include "game/tutorial/TutorialSystem.h"
#include "game/ui/AnchoredY.h"
#include "game/ui/DpiSystem.h"
#include "game/ui/ParticleTemplates.h"
#include "game/ui/UIStation.h"
#include "game/ui/popups/PopupNoSpace.h"

namespace game {

namespace {

// The button's centre on the screen as a world point, with z set to 0 whatever depth the camera
// gives. Without a button, rect, main camera or render system the result is the zero vector.
engine::Vec3 WorldOf(const engine::Button* button) {
  const auto* rt = button ? button->Object().GetComponent<engine::RectTransform>() : nullptr;
  const engine::Camera* cam = engine::Camera::Main();
  const engine::RenderSystem* rs = engine::RenderSystem::Current();
  if (!rt || !cam || !rs) return {};
  const engine::Vec3 w = cam->ScreenToWorld(rt->ScreenCenter(), rs->ScreenSize());
  return {w.x, w.y, 0};
}

}  // namespace

void CanvasBottom::Awake() {
  DpiSystem::Instance().Register(this);
  ValueSystem::Instance().RegisterMoney(this);
  TextRefresh::Add(this);
}

void CanvasBottom::OnDestroy() {
  if (ValueSystem::HasInstance()) ValueSystem::Instance().UnRegisterMoney(this);
  CanvasBottomStateContext.End();
  TextRefresh::Remove(this);
}

// Only the notation differs, so the price already held is formatted again; no table is loaded.
void CanvasBottom::RefreshTexts() {
  if (TextLvMinCost) TextLvMinCost->text.assign("<sprite=0>").append(Common::BigNumberString(MinLvCost));
}

void CanvasBottom::UpdateDPI(const DpiValue& dpiValue) {
  SetAnchoredY(ButtonBuyLvMin, dpiValue.BottomButtonY);
  SetAnchoredY(ButtonShop, dpiValue.BottomButtonY);
}

void CanvasBottom::Start() {
  if (ButtonBuyLvMin) ButtonBuyLvMin->AddListener([this] { BuyClick(); });
  if (ButtonShop) ButtonShop->AddListener([this] { Shop(); });
  ShowTip(false);
  SetTutroial();
}

// Picks the first state. Until the DragToTrack2 tip has been shown the bar is in Tutorial and the
// two buy tips get their actions; afterwards it starts in Normal.
void CanvasBottom::SetTutroial() {
  TutorialSystem& tutorial = TutorialSystem::Instance();
  if (tutorial.HadTip(DragToTrack2)) {
    SetState(eCanvasBottomState::Normal);
  } else {
    // The lambda copies tip because it runs after the loop has ended. The button's position is
    // read when the tip shows, not now: a button at (-2, -6) puts the tip at (-0.5, -7).
    for (eFeatureTip tip : {ClickBuy1st, ClickBuy2nd})
      tutorial.SetAction(tip, [this, tip] {
        TutorialSystem::Instance().ShowTip(tip, BuyButtonPos() + engine::Vec3{1.5f, -1, 0});
      });
    SetState(eCanvasBottomState::Tutorial);
  }
  // Set in both states. It does nothing until BirdLv6 has been shown, the same condition that
  // makes the shop button visible in ActiveButtons.
  tutorial.SetPolling(OpenShop, [this] {
    TutorialSystem& t = TutorialSystem::Instance();
    if (t.HadTip(BirdLv6)) t.ShowTip(OpenShop, ShopButtonPos() + engine::Vec3{1, -1, 0});
  });
}

void CanvasBottom::Init() {
  (void)RefreshMinLvCost();
  CanvasBottomStateContext.Send(&CanvasBottomState::RefreshCanBuy);
}

void CanvasBottom::SetState(eCanvasBottomState state) { CanvasBottomStateContext.SetState(state); }

void CanvasBottom::ActiveButtons() {
  if (ButtonShop) ButtonShop->Object().SetActive(TutorialSystem::Instance().HadTip(BirdLv6));
  // The state is compared first, so repeated calls do not enter Normal again.
  if (TutorialSystem::Instance().HadTip(DragToTrack2) && StateNow() != eCanvasBottomState::Normal)
    SetState(eCanvasBottomState::Normal);
}

// The level of the bird from GetMaxBird, written as text, is the key into the clone table; the
// level found there becomes a bird id of the current stage. The id is empty when the stage has no
// bird of that level.
engine::Async<std::string> CanvasBottom::DEFAULT_BUY_BIRD() {
  ResourceStation& resources = ResourceStation::Instance();
  BirdTable* birds = co_await resources.LoadJson<BirdTable>();
  CloneTable* clones = co_await resources.LoadJson<CloneTable>();
  const std::string maxLevel = std::to_string(birds->Level(PlayerDataSystem::Instance().GetMaxBird()));
  co_return birds->LevelToID(GameSystem::NowStage(), clones->Min(maxLevel)).value_or("");
}

engine::Async<void> CanvasBottom::RefreshMinLvCost() {
  const std::string id = co_await DEFAULT_BUY_BIRD();
  // The price and buyBird are stored with no wait between them, so other code sees both from the
  // same refresh.
  MinLvCost = co_await PlayerDataSystem::Instance().GetNewCost(id);
  buyBird = id;
  // Written into the label's text, which keeps its memory: the price is new at every lap.
  if (TextLvMinCost) TextLvMinCost->text.assign("<sprite=0>").append(Common::BigNumberString(MinLvCost));
}

void CanvasBottom::RefreshCanBuy() {
  // Having exactly the price is enough: 50 coins enable a buy at 50.
  if (ButtonBuyLvMin) ButtonBuyLvMin->SetInteractable(ValueSystem::Instance().Money() >= MinLvCost);
}

void CanvasBottom::OnMoneyChange(const BigFloat&) {
  (void)RefreshMinLvCost();
  CanvasBottomStateContext.Send(&CanvasBottomState::RefreshCanBuy);
}

// The order matters: a click while something is held is dropped without a popup, and a full board
// queues NoSpace instead of buying. A missing board does not stop the click here.
void CanvasBottom::BuyClick() {
  if (GameSystem::IsHolding()) return;
  const PlaceGroup* board = GameSystem::Board();
  if (board && board->IsFull()) {
    if (UIStation* station = UIStation::Instance()) station->AddToLine(eUI::NoSpace, {PopupNoSpace::PopShow, {}});
    return;
  }
  CanvasBottomStateContext.Send(&CanvasBottomState::Buying);
}

void CanvasBottom::BuyLvMin() {
  ValueSystem& values = ValueSystem::Instance();
  // BuyClick does not look at the money, so the test is made here, before any sound or effect.
  if (values.Money() < MinLvCost) return;
  MusicSystem::Instance()->PlaySound(SoundName::ShopMoneyBuy);
  PlayParticle("ParticleBuyEffect", BuyButtonPos());
  (void)Buy(engine::Ref(*this), MinLvCost);
}

// Fire and forget: the bird is bought even when the bar went meanwhile; only the price
// shown needs the bar.
engine::Async<void> CanvasBottom::Buy(engine::Ref<CanvasBottom> self, BigFloat price) {
  BirdCloner* cloner = GameSystem::Cloner();
  if (!cloner) co_return;
  const std::string id = co_await cloner->BuyLvMinBird();
  if (id.empty()) co_return;  // no room: nothing is taken
  // The price is the copy made at the click; a refresh during the wait may change MinLvCost but
  // not what is taken.
  TakeBuyWhole(id, price);
  if (CanvasBottom* bar = self.Get()) co_await bar->RefreshMinLvCost();
}

// The bird is on its place: count the buy, take the money and save all three at once. A
// save between them would let a crash keep the bird and the higher price and give the
// money back.
void CanvasBottom::TakeBuyWhole(const std::string& id, const BigFloat& price) {
  PlayerDataSystem& players = PlayerDataSystem::Instance();
  players.AddBirdBuyStateTimes(id, false);
  ValueSystem::Instance().MinusMoney(price);
  players.Save();
}

// True means the buy was started, not that the bird is placed; TutorialBuy settles that later.
bool CanvasBottom::BuyLvMinTutorial(int placeIndex) {
  if (ValueSystem::Instance().Money() < MinLvCost) return false;
  const PlaceGroup* board = GameSystem::Board();
  // The tutorial places are indices 1 and 2, hence the minimum size of 3. The buy is refused only
  // when both are taken: with a bird on 1 and none on 2 it goes ahead.
  if (!board || board->Places.size() < 3 || (board->Places[2]->HasBird() && board->Places[1]->HasBird())) return false;
  (void)TutorialBuy(engine::Ref(*this), placeIndex);
  return true;
}

engine::Async<void> CanvasBottom::TutorialBuy(engine::Ref<CanvasBottom> self, int placeIndex) {
  CanvasBottom* bar = self.Get();
  if (!bar) co_return;
  // Copied before the first wait, so the amount taken is the price that BuyLvMinTutorial compared
  // with the money.
  const BigFloat price = bar->MinLvCost;
  MusicSystem::Instance()->PlaySound(SoundName::ShopMoneyBuy);
  const std::string id = co_await bar->DEFAULT_BUY_BIRD();
  BirdCloner* cloner = GameSystem::Cloner();
  // When the bird cannot be placed the routine ends here, before any count, money or save.
  if (!cloner || !co_await cloner->TutorialCloneBird(id, placeIndex)) co_return;
  TakeBuyWhole(id, price);
  // The reference is asked again because the bar may have been destroyed during the waits.
  if ((bar = self.Get())) co_await bar->RefreshMinLvCost();
}

void CanvasBottom::Shop() {
  if (GameSystem::IsHolding()) return;
  MusicSystem::Instance()->PlaySound(SoundName::ButtonYes);
  // Opening the shop clears its badge, even if the popup has to wait in the queue.
  ShowTip(false);
  UIStation::Queue(eUI::Shop);
}

engine::Vec3 CanvasBottom::BuyButtonPos() const { return WorldOf(ButtonBuyLvMin); }
engine::Vec3 CanvasBottom::ShopButtonPos() const { return WorldOf(ButtonShop); }

void CanvasBottom::ShowTip(bool show) {
  if (shopBadge) shopBadge->SetActive(show);
}

}  // namespace game
