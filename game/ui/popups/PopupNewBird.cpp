/*
 * Plays the reveal of a new bird as one chain of coroutines: PopShow gets the popup and calls
 * Show, which starts SetupScreen; that loads the tables, takes the bird's look from the pool and
 * awaits RunMerge, which awaits PlaySmoke before uncovering the look. The chain is held by setup_
 * and reaches the popup through a Ref, because the popup may be gone when a wait ends. Pooled
 * objects stay in held_ and smoke_ until ReturnToPool. Hide must stop the chain before it gives
 * them back; it then frees the queue entry and runs the milestone checks.
 */
#include "game/ui/popups/PopupNewBird.h"

#include "engine/Engine.h"
#include "engine/anim/Animator.h"
#include "engine/render/ParticleEmitter.h"
#include "engine/render/SortingLayers.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasWorldView.h"
#include "engine/ui/Label.h"
#include "engine/ui/RectTransform.h"
#include "game/audio/MusicSystem.h"
#include "game/localization/LabelLocalization.h"
#include "game/localization/LocalizationTable.h"
#include "game/resources/AtlasStation.h"
#include "game/resources/ClipLibrary.h"
#include "game/resources/PoolSystem.h"
#include "game/resources/ResourceStation.h"
#include "game/save/PlayerDataSystem.h"
#include "game/save/SettingsSystem.h"
#include "game/scene/GameSystem.h"
#include "game/tables/BirdTable.h"
#include "game/tutorial/TutorialSystem.h"
#include "game/ui/BirdAnimateLook.h"
#include "game/ui/IMainHud.h"
#include "game/ui/ShareControl.h"
#include "game/ui/UIStation.h"
#include "game/ui/popups/PopupKit.h"
#include "game/ui/popups/PopupRate.h"

namespace game {

namespace {

// Canvas units of the fusion, in the bird view's world units.
constexpr float Units(float canvasUnits) { return canvasUnits / PopupNewBird::kBirdPixelsPerUnit; }
// Units divides these canvas lengths by 270: each bird moves 250 / 270, about 0.93 world units,
// from the middle, and the shake strength is 50 / 270, about 0.19.
constexpr float kPartX = 250;         // how far the two old birds part
constexpr float kShakeStrength = 50;  // and how hard they shake before they fuse

}  // namespace

engine::Async<void> PopupNewBird::PopShow(PopupArgs parameters) {
  // The pointer form of any_cast gives null for an argument that is not a std::string, a const
  // char* included, so a wrong type ends in the same failure as an empty list or an empty id.
  const std::string* id = parameters.empty() ? nullptr : std::any_cast<std::string>(&parameters[0]);
  if (!id || id->empty()) co_await engine::Fail{"the new-bird popup was queued without a bird"};
  const std::string bird = *id;
  PopupNewBird* popup = co_await UIStation::Canvas<PopupNewBird>();
  popup->Show(bird);
}

void PopupNewBird::Start() {
  if (ButtonShare) ButtonShare->AddListener([this] { Share(); });
  if (ButtonX) ButtonX->AddListener([this] { Close(); });
}

void PopupNewBird::Show(const std::string& id) {
  ID = id;
  GUIBase::Show();
  if (group) ShowPopupScale(*group);
  if (newBirdAnimation && newBirdAnimation->controller) newBirdAnimation->Play("Wait");
  MusicSystem::Instance()->PlaySound(SoundName::NewBird2);
  if (logo) logo->SetActive(false);
  ShowButtons(true);
  setup_ = engine::Engine::Current()->scheduler.Start(SetupScreen(engine::Ref(*this), id));
}

// The id is taken by value, since the coroutine goes on after the Show that was given the string
// has returned; a reference could dangle after the first wait.
engine::Async<void> PopupNewBird::SetupScreen(engine::Ref<PopupNewBird> ref, std::string id) {
  ResourceStation& resources = ResourceStation::Instance();
  BirdTable* birds = co_await resources.LoadJson<BirdTable>();
  LocalizationTable* texts = co_await resources.LoadJson<LocalizationTable>();
  PopupNewBird* self = ref.Get();
  if (!self || !self->birdParent) co_return;
  // Anything held from an earlier opening goes back first, because held_ is about to be
  // overwritten and the old look would be lost to the pool.
  self->ReturnToPool();
  const std::string asset = birds->Asset(id);
  engine::SceneObject* look =
      co_await PoolSystem::Instance()->GetObject(eBundle::BirdAnimate, asset, &self->birdParent->Object());
  // The popup can go while the pool is still delivering; nobody would own the look then, so it
  // goes straight back.
  if (!(self = ref.Get())) {
    PoolSystem::Instance()->Recover(look);
    co_return;
  }
  self->held_ = look;
  look->SetLocalPosition({0, 0, 0});
  look->SetLocalScale({1, 1, 1});
  if (auto* dress = look->GetComponent<BirdAnimateLook>()) dress->Dress(asset);
  look->SetActive(false);
  // The kind before the new one, on both old copies; a first kind has none and only shows.
  const std::optional<std::string> old = birds->LevelToID(GameSystem::NowStage(), birds->Level(id) - 1);
  const auto picture = old ? AtlasStation::Instance().CachedSprite(eBundle::BirdSpriteAtlas, birds->Asset(*old))
                           : std::shared_ptr<const engine::Sprite>();
  // A missing picture is written too: it clears the one of an earlier opening, and RunMerge takes
  // an empty sprite as the sign to skip the fusion.
  for (engine::SpriteRenderer* copy : {self->ImageOldL, self->ImageOldR})
    if (copy) copy->sprite = picture;
  if (self->TextBirdName) self->TextBirdName->text = texts->LocalizationText(birds->LocalName(id));
  co_await RunMerge(ref);
}

// Part, shake, close up, then the new bird in a puff of smoke: FuseTweenTime each.
engine::Async<void> PopupNewBird::RunMerge(engine::Ref<PopupNewBird> ref) {
  engine::TweenSystem& tweens = engine::Engine::Current()->tweens;
  PopupNewBird* self = ref.Get();
  if (!self || !self->ImageOldL || !self->ImageOldR) co_return;
  const float t = self->FuseTweenTime;
  engine::SceneObject* left = &self->ImageOldL->Object();
  engine::SceneObject* right = &self->ImageOldR->Object();
  const bool fuse = self->ImageOldL->sprite != nullptr;
  for (engine::SceneObject* copy : {left, right}) {
    // A fusion cut short by closing may have left tweens on the copies, which would go on pulling
    // them from the middle.
    tweens.Kill(*copy);
    copy->SetLocalPosition({0, 0, 0});
    copy->SetActive(fuse);
  }
  co_await engine::NextFrame{};
  if (fuse) {
    if (!ref.Get()) co_return;
    tweens.LocalMove(*left, {-Units(kPartX), 0, 0}, t);
    tweens.LocalMove(*right, {Units(kPartX), 0, 0}, t);
    co_await engine::WaitSeconds{t};
    if (!ref.Get()) co_return;
    const engine::Vec3 strength{Units(kShakeStrength), Units(kShakeStrength), 0};
    // Reduced motion drops the shake but not its wait, so the timing stays the same: three steps
    // of 0.25 seconds, 0.75 in all, before the smoke.
    if (!SettingsSystem::IsReducedMotion()) {
      tweens.Shake(*left, t, strength, 100, 90, true);
      tweens.Shake(*right, t, strength, 100, 90, true);
    }
    co_await engine::WaitSeconds{t};
    if (!ref.Get()) co_return;
    tweens.LocalMove(*left, {0, 0, 0}, t);
    tweens.LocalMove(*right, {0, 0, 0}, t);
    co_await engine::WaitSeconds{t};
    if (!ref.Get()) co_return;
  }
  left->SetActive(false);
  right->SetActive(false);
  // PlaySmoke returns once the emitter has started, not when the puff is over, so the bird appears
  // while the smoke is still rising.
  co_await PlaySmoke(ref);
  if (!(self = ref.Get())) co_return;
  if (self->held_) self->held_->SetActive(true);
  co_await engine::NextFrame{};
  if (!(self = ref.Get())) co_return;
  MusicSystem::Instance()->PlaySound(SoundName::NewBird1);
  if (self->newBirdAnimation && self->newBirdAnimation->controller) self->newBirdAnimation->Play("Show");
}

engine::Async<void> PopupNewBird::PlaySmoke(engine::Ref<PopupNewBird> ref) {
  PopupNewBird* self = ref.Get();
  if (!self) co_return;
  engine::SceneObject* smoke = co_await PoolSystem::Instance()->GetObject(eBundle::Particle, "ParticleSmokeNewBird",
                                                                          &self->birdParent->Object());
  if (!(self = ref.Get())) {
    PoolSystem::Instance()->Recover(smoke);
    co_return;
  }
  smoke->SetLocalPosition({0, 0, 0});
  smoke->SetLocalScale({1, 1, 1});
  // A Ref rather than a raw pointer, so that ReturnToPool finds null if the smoke object has gone
  // by then.
  self->smoke_ = engine::Ref<engine::SceneObject>(*smoke);
  if (auto* emitter = smoke->GetComponent<engine::ParticleEmitter>()) emitter->Play();
}

void PopupNewBird::Share() {
  MusicSystem::Instance()->PlaySound(SoundName::ButtonYes);
  // The screenshot carries the logo and none of the buttons. The share's steps outlive
  // no scene: they reach the popup through a checked reference.
  const engine::Ref<PopupNewBird> ref(*this);
  // The first step dresses the popup for the picture and the second undoes it; each looks the
  // popup up afresh and does nothing if it has gone.
  ShareControl::Share(
      [ref] {
        if (PopupNewBird* self = ref.Get()) {
          if (self->logo) self->logo->SetActive(true);
          self->ShowButtons(false);
        }
      },
      [ref] {
        if (PopupNewBird* self = ref.Get()) {
          if (self->logo) self->logo->SetActive(false);
          self->ShowButtons(true);
        }
      });
}

void PopupNewBird::ShowButtons(bool show) {
  if (ButtonShare) ButtonShare->Object().SetActive(show);
  if (ButtonX) ButtonX->Object().SetActive(show);
}

void PopupNewBird::Close() {
  MusicSystem::Instance()->PlaySound(SoundName::ButtonNo);
  Hide();
}

// Called from SetupScreen as well as Hide: both fields are emptied, so a second call in a row
// hands nothing back twice.
void PopupNewBird::ReturnToPool() {
  PoolSystem* pool = PoolSystem::Instance();
  if (held_ && pool) pool->Recover(held_);
  held_ = nullptr;
  // Smoke still rising when the popup closes would rise again the next time it opens.
  if (engine::SceneObject* smoke = smoke_.Get(); smoke && pool) pool->Recover(smoke);
  smoke_ = {};
}

void PopupNewBird::Hide() {
  // Stopped first, because a fusion still running could take new smoke from the pool after
  // ReturnToPool had emptied the popup.
  setup_.Reset();
  ReturnToPool();
  GUIBase::Hide();
  if (UIStation::HasInstance()) UIStation::Instance()->RemoveAction(eUI::NewBird);
  CheckToPopupRate();
  TutorialSystem::Instance().CloseNewBirdCheck();
}

// The first test rules out 6, though it divides by 3. Level 7 passes only through START_LEVEL,
// since 7 % 3 is 1; 9 passes through the interval, 10 fails it, and 24 divides by 3 but lies
// beyond END_LEVEL.
bool PopupNewBird::IsRateLevel(int level) {
  return level > SHOP_LEVEL && (level == START_LEVEL || (level <= END_LEVEL && level % INTERVAL == 0));
}

void PopupNewBird::CheckToPopupRate() {
  ResourceStation& resources = ResourceStation::Instance();
  // Closing does not wait for a load: the table is used only if it is already there, and without
  // it no milestone is checked.
  const BirdTable* birds = resources.HasTable(BirdTable::kName) ? resources.LoadedTable<BirdTable>() : nullptr;
  if (!birds) return;
  const int level = birds->Level(PlayerDataSystem::Instance().GetMaxBird());
  IMainHud* hud = GameSystem::Hud();
  // A highest bird of level 12 meets all three level tests: 12 >= 6 for the shop, 12 % 4 == 0 for
  // the album and 12 % 3 == 0 for the rating; level 8 meets only the first two.
  if (hud && level >= SHOP_LEVEL) hud->ShowShopTip(true);
  if (hud && level % INTERVAL_Furniture == 0) hud->ShowAlbumTip();
  if (IsRateLevel(level) && !SettingsSystem::IsRate() && UIStation::HasInstance())
    UIStation::Instance()->AddToLine(eUI::Rate, {&PopupRate::PopShow, {}});
}

std::unique_ptr<engine::SceneObject> BuildPopupNewBird() {
  namespace kit = popup_kit;
  auto root = kit::Root("PopupNewBird");
  auto* popup = root->AddComponent<PopupNewBird>();
  engine::SceneObject* group = kit::Panel(*root, {960, 1200});
  popup->group = group;
  popup->newBirdAnimation = group->AddComponent<engine::Animator>();
  popup->newBirdAnimation->controller = ClipLibrary::Instance().Clips(eBundle::UI, "NewBirdReveal");
  kit::RibbonTitle(*group, "NewBird_Title", 700);
  // The reveal: the rays behind the bird view, where the old birds fuse and the new one
  // stands. Its rectangle is the bird's; the rays spread beyond it.
  engine::SceneObject* reveal = kit::Ui(*group, "Reveal", {0.5f, 0.5f}, {0, 160}, {440, 440});
  kit::Picture(*reveal, "Rays", "NewBirdRays", {0, 15}, {820, 820});
  engine::SceneObject* view = kit::Ui(*reveal, "BirdParent", {0.5f, 0.5f}, {0, 0}, {440, 440});
  popup->birdParent = view->AddComponent<engine::CanvasWorldView>();
  // This must be the constant Units divides by: then a move of Units(250) shows as 250 canvas
  // units.
  popup->birdParent->pixelsPerUnit = PopupNewBird::kBirdPixelsPerUnit;
  const int birdLayer = engine::SortingLayers::Order("Bird");
  const auto copy = [&](const char* name) {
    auto* sprite = view->CreateChild(name)->AddComponent<engine::SpriteRenderer>();
    sprite->sortingLayer = birdLayer;
    // Both copies stay off until RunMerge finds a picture on the left one, so a first kind shows
    // no empty copies.
    sprite->Object().SetActive(false);
    return sprite;
  };
  popup->ImageOldL = copy("ImageOldL");
  popup->ImageOldR = copy("ImageOldR");
  // The name is the bird table's, set by the popup: the label takes only the font.
  engine::SceneObject* name = kit::Ui(*group, "TextBirdName", {0.5f, 0.5f}, {0, -215}, {820, 130});
  popup->TextBirdName = name->AddComponent<engine::Label>();
  popup->TextBirdName->style.size = 76;
  popup->TextBirdName->color = kit::kInk;
  popup->TextBirdName->bestFit = true;
  popup->TextBirdName->wrap = false;
  name->AddComponent<FontLocalization>();
  // The share button, and in its place on a shared picture the game's name.
  engine::SceneObject* footer = kit::Ui(*group, "Footer", {0.5f, 0.5f}, {0, -420}, {620, 160});
  popup->ButtonShare =
      kit::WideButton(*footer, "ButtonShare", "ButtonYellowWide", "IconShare", "NewBird_Share", {0, 0}, {460, 160});
  engine::SceneObject* logo = kit::Ui(*footer, "Logo", {0.5f, 0.5f}, {0, 0}, {620, 160});
  kit::Picture(*logo, "ImageLogo", "LogoIcon", {-220, 0}, {150, 150});
  kit::Text(*logo, "TextLogo", "AppName", {80, 0}, {440, 120}, 64);
  logo->SetActive(false);
  popup->logo = logo;
  popup->ButtonX = kit::CloseButton(*group, "ButtonX");
  return root;
}

}  // namespace game
