/*
 * Shows one decoration in a popup, in one of two ways chosen by isNew. A new item starts two
 * routines: one plays the banner and item clips in turn, the other waits for star particles from
 * the pool, which may arrive after the popup has closed. An item that is not new starts neither
 * and goes straight to its idle clip. Hide undoes the showing in order: routines stopped, stars
 * returned, popup hidden, then, for a new item, the album closed and the background lit. The
 * builder at the end assembles the object tree and fills in the pointers the methods use.
 */
#include "game/ui/popups/PopupNewItem.h"

#include "engine/Engine.h"
#include "engine/anim/Animator.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/RectTransform.h"
#include "game/audio/MusicSystem.h"
#include "game/resources/AtlasStation.h"
#include "game/resources/ClipLibrary.h"
#include "game/resources/PoolSystem.h"
#include "game/scene/GameSystem.h"
#include "game/track/BackgroundSystem.h"
#include "game/ui/GamePictures.h"
#include "game/ui/StandInArt.h"
#include "game/ui/UIStation.h"
#include "game/ui/popups/PopupKit.h"

namespace game {

void PopupNewItem::Start() {
  if (ButtonX) ButtonX->AddListener([this] { Close(); });
}

void PopupNewItem::Show(eFeatureDeco furniture, bool isNew) {
  GUIBase::Show();
  // Kept for Hide, which needs both after the showing: IsNew decides whether the album closes,
  // Furniture names what lights up.
  Furniture = furniture;
  IsNew = isNew;
  if (group) ShowPopupScale(*group);
  // Both paths start from "Wait", so a reopened popup does not begin in the pose the last showing
  // ended in.
  Play(bannerAnimation, "Wait");
  if (ImageItem)
    ImageItem->sprite = AtlasStation::Instance().CachedSprite(eBundle::BackgroundIconAtlas, FeatureDecoName(furniture));
  if (isNew) {
    MusicSystem::Instance()->PlaySound(SoundName::NewItem);
    Play(itemAnimation, "wait");
    reveal_ = engine::Engine::Current()->scheduler.Start(Reveal(engine::Ref(*this)));
    stars_ = engine::Engine::Current()->scheduler.Start(TakeStars(engine::Ref(*this)));
  } else {
    MusicSystem::Instance()->PlaySound(SoundName::ButtonYes);
    Play(bannerAnimation, "Show");
    Play(itemAnimation, "NewItem_Furniture_idle");
  }
}

void PopupNewItem::Play(engine::Animator* animator, const char* state) {
  // Clips the catalog lacks were reported when the popup was built.
  if (animator && animator->controller) animator->Play(state);
}

engine::Async<void> PopupNewItem::Reveal(engine::Ref<PopupNewItem> popup) {
  if (PopupNewItem* self = popup.Get()) self->Play(self->bannerAnimation, "Show");
  // The item follows the banner by 0.3 s, and the routine ends 0.6 s later, 0.9 s after its start.
  // The popup is looked up again after the wait because it may be gone by then.
  co_await engine::WaitSeconds{kBannerLead};
  if (PopupNewItem* self = popup.Get()) self->Play(self->itemAnimation, "show");
  co_await engine::WaitSeconds{kItemSeconds};
}

engine::Async<void> PopupNewItem::TakeStars(engine::Ref<PopupNewItem> popup) {
  engine::SceneObject* stars = co_await PoolSystem::Instance()->GetObject(eBundle::Particle, "ParticleStar", nullptr);
  PopupNewItem* self = popup.Get();
  // Closed while the stars were on their way: they go straight back.
  if (!self || !self->IsOpen() || !self->ParticleStarParent) {
    PoolSystem::Instance()->Recover(stars);
    co_return;
  }
  // Stars still held from an earlier showing go back first; overwriting ParticleStar would lose
  // the reference needed to recover them.
  self->GiveStarsBack();
  stars->SetParent(self->ParticleStarParent, false);
  stars->SetLocalPosition({});
  if (auto* rt = stars->GetComponent<engine::RectTransform>()) rt->anchoredPosition = {};
  self->ParticleStar = engine::Ref<engine::SceneObject>(*stars);
}

void PopupNewItem::GiveStarsBack() {
  // Harmless to call twice or with no stars held: the reference is emptied below, so the same
  // stars are not recovered a second time.
  if (engine::SceneObject* stars = ParticleStar.Get())
    if (PoolSystem* pool = PoolSystem::Instance()) pool->Recover(stars);
  ParticleStar = {};
}

void PopupNewItem::Close() {
  MusicSystem::Instance()->PlaySound(SoundName::ButtonNo);
  Hide();
}

// A new decoration sends the player back to the scene to see it light up.
void PopupNewItem::Hide() {
  // The routines stop before the stars are returned, so neither goes on working for a popup that
  // is closing.
  reveal_.Reset();
  stars_.Reset();
  GiveStarsBack();
  GUIBase::Hide();
  if (!IsNew) return;
  UIStation::Hide(eUI::Album);
  if (BackgroundSystem* background = GameSystem::Background()) background->ShiningNewBackground(Furniture);
}

namespace {

engine::Animator* Animated(engine::SceneObject& o, const char* clips) {
  auto* animator = o.AddComponent<engine::Animator>();
  animator->controller = ClipLibrary::Instance().Clips(eBundle::UI, clips);
  return animator;
}

}  // namespace

std::unique_ptr<engine::SceneObject> BuildPopupNewItem() {
  namespace kit = popup_kit;
  auto root = kit::Root("PopupNewItem");
  auto* popup = root->AddComponent<PopupNewItem>();
  engine::SceneObject* group = kit::Panel(*root, {860, 980});
  popup->group = group;
  engine::SceneObject* banner = kit::Ui(*group, "Banner", {0.5f, 1}, {0, -20}, {680, 206});
  auto* bannerImage = banner->AddComponent<engine::Image>();
  bannerImage->sprite = Prop("LevelUpBanner", [] {
    return StandInDisc(96, engine::Color::Rgba8(232, 70, 90), engine::Color::Rgba8(43, 36, 48), 6, 47);
  });
  bannerImage->raycastTarget = false;
  kit::Text(*banner, "TextTitle", "NewItem_Title", {0, 8}, {460, 104}, 60, engine::Color::White());
  popup->bannerAnimation = Animated(*banner, "NewItemBanner");
  engine::SceneObject* item = kit::Ui(*group, "Item", {0.5f, 0.5f}, {0, 60}, {420, 420});
  engine::Image* glow = kit::Picture(*item, "Glow", "PanelInner", {0, 0}, {420, 420});
  glow->preserveAspect = false;
  // Slicing needs a border on the sprite; without one the picture is simply stretched over the
  // square.
  if (glow->sprite && glow->sprite->HasBorder()) glow->type = engine::Image::Type::Sliced;
  popup->ImageItem = kit::Picture(*item, "ImageItem", std::shared_ptr<const engine::Sprite>(), {0, 0}, {380, 380});
  popup->ImageItem->preserveAspect = true;
  // The stars twinkle over the decoration.
  popup->ParticleStarParent = kit::Ui(*item, "ParticleStarParent", {0.5f, 0.5f}, {0, 0}, {10, 10});
  popup->itemAnimation = Animated(*item, "NewItemFurniture");
  engine::Label* tip = kit::Text(*group, "TextMoneyAddTip", "NewItem_MoneyAddTip", {0, -270}, {760, 110}, 44);
  popup->TextMoneyAddTip = tip;
  popup->ButtonX = kit::CloseButton(*group, "ButtonX");
  return root;
}

}  // namespace game
