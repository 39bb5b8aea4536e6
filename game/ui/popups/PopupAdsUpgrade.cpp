/*
 * Offers to trade the bought bird for the next kind and plays the change. Show starts SetupScreen,
 * which borrows two pooled looks and starts Alternate, an endless run of Turn swapping the two
 * birds. An earned reward runs the callback, stops the alternation and starts Upgrade, which ends
 * by hiding the popup. The routines are held in setup_, alternation_ and upgrade_, and Hide resets
 * them before it returns the looks. IsPlaying marks the upgrade animation, when the buttons are
 * hidden and escape does nothing.
 */
#include "game/ui/popups/PopupAdsUpgrade.h"

#include <algorithm>
#include <any>

#include "engine/Engine.h"
#include "engine/anim/Ease.h"
#include "engine/render/ParticleEmitter.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "game/ads/AdsSystem.h"
#include "game/analytics/AnalyticsSystem.h"
#include "game/audio/MusicSystem.h"
#include "game/birds/Bird.h"
#include "game/resources/PoolSystem.h"
#include "game/resources/ResourceStation.h"
#include "game/save/SettingsSystem.h"
#include "game/tables/BirdTable.h"
#include "game/ui/GamePictures.h"
#include "game/ui/StandInArt.h"
#include "game/ui/UIBirdLook.h"
#include "game/ui/UIStation.h"
#include "game/ui/popups/PopupKit.h"

namespace game {

namespace {

// Seconds of the upgrade's steps: the bird waits, shakes, settles, then gives way.
constexpr float kBeforeShake = 0.5f, kShake = 0.25f, kAfterShake = 0.25f, kGrow = 0.5f, kAfterGrow = 1.5f;
constexpr float kShakeStrength = 25;
// Multiplied by the anchor's scale: at an anchor scale of 0.5 a bird is drawn at 0.85.
constexpr float kLookScale = 1.7f;

float Frame() { return engine::Engine::Current()->clock.DeltaTime(); }

}  // namespace

engine::Async<void> PopupAdsUpgrade::PopShow(PopupArgs parameters) {
  // The pointer form of any_cast gives null on a wrong type instead of throwing, so a wrong count
  // and a wrong type both end at the one failure below. The types must match exactly: a const
  // char* is not taken for the std::string.
  const std::string* id = parameters.size() == 3 ? std::any_cast<std::string>(&parameters[0]) : nullptr;
  game::Bird* const* bird = parameters.size() == 3 ? std::any_cast<game::Bird*>(&parameters[1]) : nullptr;
  const Answer* answer = parameters.size() == 3 ? std::any_cast<Answer>(&parameters[2]) : nullptr;
  if (!id || !bird || !answer) co_await engine::Fail{"the upgrade offer needs a bird ID, the bird and an answer"};
  const std::string birdID = *id;
  game::Bird* bought = *bird;
  Answer callBack = *answer;
  PopupAdsUpgrade* popup = co_await UIStation::Canvas<PopupAdsUpgrade>();
  popup->Show(birdID, bought, std::move(callBack));
}

void PopupAdsUpgrade::Start() {
  if (ButtonAds) ButtonAds->AddListener([this] { Ads(); });
  if (ButtonX) ButtonX->AddListener([this] { Close(); });
}

void PopupAdsUpgrade::Show(const std::string& id, game::Bird* bird, Answer callBack) {
  GUIBase::Show();
  CallBack = std::move(callBack);
  ID = id;
  // Written game::Bird because the member Bird hides the type inside this class. A null bird
  // becomes an empty Ref, which later hands null to the callback.
  Bird = bird ? engine::Ref<game::Bird>(*bird) : engine::Ref<game::Bird>();
  IsPlaying = false;
  ShowButtons(true);
  if (group) ShowPopupScale(*group);
  setup_ = engine::Engine::Current()->scheduler.Start(SetupScreen(engine::Ref(*this), id));
}

engine::Async<void> PopupAdsUpgrade::SetupScreen(engine::Ref<PopupAdsUpgrade> popup, std::string id) {
  const BirdTable* birds = co_await ResourceStation::Instance().LoadJson<BirdTable>();
  PopupAdsUpgrade* self = popup.Get();
  if (!self) co_return;
  // Shown again without a Hide between, the popup would still hold the earlier looks; they go back
  // before the slots are overwritten.
  self->ReturnBirds();
  PoolSystem* pool = PoolSystem::Instance();
  const std::string ids[2] = {id, birds->Next(id)};
  UIBirdLook** looks[2] = {&self->nowBird_, &self->newBird_};
  for (int i = 0; i < 2; ++i) {
    engine::RectTransform* anchor = i == 0 ? self->nowAnchor : self->newAnchor;
    if (!anchor) co_return;
    UIBirdLook* look = co_await pool->Get<UIBirdLook>(eBundle::BirdAnimate, UIBirdLook::kTemplate,
                                                      sFileExtension::Prefab, &anchor->Object());
    // The popup may have closed while the look loaded. This look isn't in a slot yet, so
    // ReturnBirds can't know of it and it is returned here; one stored in the first round is
    // Hide's to return.
    if (!(self = popup.Get()) || !self->IsOpen()) {
      pool->Recover(&look->Object());
      co_return;
    }
    look->Object().SetLocalPosition({});
    // The look is drawn for a share card's corner; here it fills the stage's height.
    look->Object().SetLocalScale({kLookScale, kLookScale, 1});
    look->SetBird(ids[i]);
    *looks[i] = look;
  }
  self->alternation_ = engine::Engine::Current()->scheduler.Start(Alternate(popup));
}

engine::Async<void> PopupAdsUpgrade::Alternate(engine::Ref<PopupAdsUpgrade> popup) {
  for (bool towardsNew = true; popup.Get(); towardsNew = !towardsNew) co_await Turn(popup, towardsNew);
}

// Swaps the birds once: the outgoing one shrinks from 1 to 0 while it slides left, the incoming
// one grows and slides right. Both start from the centre, whatever pose the last turn left.
engine::Async<void> PopupAdsUpgrade::Turn(engine::Ref<PopupAdsUpgrade> popup, bool towardsNew) {
  PopupAdsUpgrade* self = popup.Get();
  if (!self) co_return;
  const engine::Vec2 centre = self->CenterPos;
  const float nowFrom = towardsNew ? 1.0f : 0.0f;
  const float nowSide = towardsNew ? -kSideX : kSideX;
  self->Place(self->nowAnchor, centre, nowFrom);
  self->Place(self->newAnchor, centre, 1 - nowFrom);
  co_await engine::WaitSeconds{towardsNew ? DelayNowBird : DelayNewBird};
  for (float t = 0; t < TweenOnceTime;) {
    // Clamped so the last step lands exactly on the end and leaves the scales at a full 0 and 1.
    t = std::min(TweenOnceTime, t + Frame());
    if (!(self = popup.Get())) co_return;
    const float k = t / TweenOnceTime, moved = engine::ApplyEase(engine::Ease::OutQuad, k);
    // Halfway through a turn towards the new bird, k is 0.5 and both scales are 0.5, but OutQuad
    // has already moved each bird 0.75 of kSideX.
    const float nowScale = nowFrom + (1 - 2 * nowFrom) * k;
    self->Place(self->nowAnchor, {centre.x + nowSide * moved, centre.y}, nowScale);
    self->Place(self->newAnchor, {centre.x - nowSide * moved, centre.y}, 1 - nowScale);
    co_await engine::NextFrame{};
  }
}

void PopupAdsUpgrade::Place(engine::RectTransform* anchor, engine::Vec2 pos, float scale) {
  if (!anchor) return;
  anchor->anchoredPosition = pos;
  anchor->Object().SetLocalScale({scale, scale, 1});
}

void PopupAdsUpgrade::Ads() {
  MusicSystem::Instance()->PlaySound(SoundName::ButtonYes);
  AnalyticsSystem::WatchAds_Upgrade();
  AdsSystem::Instance().WatchForReward([popup = engine::Ref(*this)] {
    if (PopupAdsUpgrade* self = popup.Get(); self && self->IsOpen() && !self->IsPlaying) self->AdsCallBack();
  });
}

void PopupAdsUpgrade::AdsCallBack() {
  MusicSystem::Instance()->PlaySound(SoundName::AdsFinish);
  AnalyticsSystem::FinishAds_Upgrade();
  // The reward is handed over before the animation, so it doesn't depend on the animation reaching
  // its end.
  if (CallBack) CallBack(ID, true, Bird.Get());
  alternation_.Reset();
  // The alternation may have stopped in mid-swap, so both birds are set to the pose Upgrade starts
  // from: the old one full, the new one at nothing.
  Place(nowAnchor, CenterPos, 1);
  Place(newAnchor, CenterPos, 0);
  ShowButtons(false);
  IsPlaying = true;
  upgrade_ = engine::Engine::Current()->scheduler.Start(Upgrade(engine::Ref(*this)));
}

engine::Async<void> PopupAdsUpgrade::Upgrade(engine::Ref<PopupAdsUpgrade> popup) {
  co_await engine::WaitSeconds{kBeforeShake};
  engine::Random& random = engine::Engine::Current()->random;
  // Under reduced motion the bird stands still for the shake's time.
  const float strength = SettingsSystem::IsReducedMotion() ? 0.0f : kShakeStrength;
  for (float t = 0; t < kShake;) {
    t = std::min(kShake, t + Frame());
    PopupAdsUpgrade* self = popup.Get();
    if (!self) co_return;
    // The shake dies away: at 0.125 of its 0.25 seconds the fade is 0.5, so each axis strays at
    // most 12.5, and the last step has no offset left.
    const float fade = 1 - t / kShake;
    const engine::Vec2 offset{random.Range(-1.0f, 1.0f) * strength * fade, random.Range(-1.0f, 1.0f) * strength * fade};
    self->Place(self->nowAnchor, self->CenterPos + offset, 1);
    co_await engine::NextFrame{};
  }
  if (PopupAdsUpgrade* self = popup.Get()) self->Place(self->nowAnchor, self->CenterPos, 1);
  co_await engine::WaitSeconds{kAfterShake};
  if (PopupAdsUpgrade* self = popup.Get()) {
    engine::SceneObject* sparkle = co_await PoolSystem::Instance()->GetObject(
        eBundle::Particle, "ParticleADUPgrade", self->group ? self->group : &self->Object());
    if (auto* rt = sparkle->GetComponent<engine::RectTransform>()) rt->anchoredPosition = self->CenterPos;
    if (auto* emitter = sparkle->GetComponent<engine::ParticleEmitter>()) emitter->Play();
  }
  for (float t = 0; t < kGrow;) {
    t = std::min(kGrow, t + Frame());
    PopupAdsUpgrade* self = popup.Get();
    if (!self) co_return;
    const float k = t / kGrow;
    self->Place(self->nowAnchor, self->CenterPos, 1 - k);
    // OutBack runs past its end before settling, so the new bird briefly swells beyond
    // NewBirdScale and comes to rest on it.
    self->Place(self->newAnchor, self->CenterPos, NewBirdScale * engine::ApplyEase(engine::Ease::OutBack, k));
    co_await engine::NextFrame{};
  }
  co_await engine::WaitSeconds{kAfterGrow};
  PopupAdsUpgrade* self = popup.Get();
  if (!self) co_return;
  self->IsPlaying = false;
  CheckShopOpen();
  // Must come last: Hide resets upgrade_, which holds this very routine.
  self->Hide();
}

// The shop closes too, so the player sees the box land on the board.
void PopupAdsUpgrade::CheckShopOpen() {
  if (!UIStation::IsOpen(eUI::Shop)) return;
  UIStation::Instance()->collection.at(eUI::Shop)->EscapeDo();
}

void PopupAdsUpgrade::Close() {
  MusicSystem::Instance()->PlaySound(SoundName::ButtonNo);
  // The answer is given before Hide, which clears CallBack.
  if (CallBack) CallBack(ID, false, Bird.Get());
  Hide();
}

void PopupAdsUpgrade::EscapeDo() {
  // A Hide in mid-animation would reset upgrade_ and so skip CheckShopOpen.
  if (IsPlaying) return;
  GUIBase::EscapeDo();
}

void PopupAdsUpgrade::ShowButtons(bool shown) {
  if (ButtonAds) ButtonAds->Object().SetActive(shown);
  if (ButtonX) ButtonX->Object().SetActive(shown);
}

void PopupAdsUpgrade::ReturnBirds() {
  PoolSystem* pool = PoolSystem::HasInstance() ? PoolSystem::Instance() : nullptr;
  for (UIBirdLook** look : {&nowBird_, &newBird_}) {
    if (*look && pool) pool->Recover(&(*look)->Object());
    *look = nullptr;
  }
}

void PopupAdsUpgrade::Hide() {
  // The routines stop before the looks go back: a setup still running could otherwise put a look
  // into a slot just emptied.
  setup_.Reset();
  alternation_.Reset();
  upgrade_.Reset();
  IsPlaying = false;
  ReturnBirds();
  CallBack = nullptr;
  GUIBase::Hide();
}

std::unique_ptr<engine::SceneObject> BuildPopupAdsUpgrade() {
  namespace kit = popup_kit;
  auto root = kit::Root("PopupAdsUpgrade");
  auto* popup = root->AddComponent<PopupAdsUpgrade>();
  engine::SceneObject* group = kit::Panel(*root, {880, 900});
  popup->group = group;
  kit::RibbonTitle(*group, "Upgrade_Title", 640);
  kit::Text(*group, "TextMessage", "Upgrade_Message", {0, 250}, {760, 120}, 42);
  // The stage the two birds take turns on.
  engine::SceneObject* stage = kit::Ui(*group, "ImageStage", {0.5f, 0.5f}, {0, 40}, {660, 300});
  auto* stageImage = stage->AddComponent<engine::Image>();
  stageImage->sprite = Prop(
      "PanelInner", [] { return StandInDisc(96, engine::Color::White(), engine::Color::Rgba8(43, 36, 48), 4, 30); });
  if (stageImage->sprite && stageImage->sprite->HasBorder()) stageImage->type = engine::Image::Type::Sliced;
  stageImage->raycastTarget = false;
  for (const char* name : {"NowBird", "NewBird"}) {
    // Place moves and scales these anchors, not the looks, so the stage is complete before a bird
    // is loaded.
    engine::SceneObject* anchor = kit::Ui(*stage, name, {0.5f, 0.5f}, popup->CenterPos, {240, 240});
    (name[1] == 'o' ? popup->nowAnchor : popup->newAnchor) = anchor->GetComponent<engine::RectTransform>();
  }
  popup->ButtonAds =
      kit::WideButton(*group, "ButtonAds", "ButtonGreenWide", "IconVideo", "Upgrade_Watch", {0, -300}, {560, 150});
  popup->ButtonX = kit::CloseButton(*group, "ButtonX");
  return root;
}

}  // namespace game
