/*
 * Shows one bird with its photo, name and a living look borrowed from the pool, and dresses the
 * popup for a shared screenshot. Show starts SetBird, which fills the parts in over several
 * awaits; Hide resets that routine and then gives the look back, so the order of those two steps
 * matters. The routines are static and hold a Ref instead of this, because the popup or label can
 * be gone by the time a load ends. At most one look is held at a time, in birdAnimate, and
 * whatever takes it out of the popup goes through ReturnBird.
 */
#include "game/ui/popups/PopupShare.h"

#include "engine/Engine.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "game/audio/MusicSystem.h"
#include "game/core/Common.h"
#include "game/localization/FontFallback.h"
#include "game/localization/LocalizationTable.h"
#include "game/resources/AtlasStation.h"
#include "game/resources/PoolSystem.h"
#include "game/resources/ResourceStation.h"
#include "game/tables/BirdTable.h"
#include "game/ui/GamePictures.h"
#include "game/ui/ShareControl.h"
#include "game/ui/StandInArt.h"
#include "game/ui/UIBirdLook.h"
#include "game/ui/popups/PopupKit.h"

namespace game {

void PopupShare::Awake() {
  // The null check comes first because a Ref is made from a reference, not from a pointer that may
  // be null.
  if (TextBirdName) font_ = engine::Engine::Current()->scheduler.Start(LoadNameFont(engine::Ref(*TextBirdName)));
  GUIBase::Awake();
}

engine::Async<void> PopupShare::LoadNameFont(engine::Ref<engine::Label> label) {
  auto font = co_await ResourceStation::Instance().LoadFont(LocalizationTable::DefaultFont(),
                                                            LocalizationTable::DefaultFontFace());
  // The fallback is joined before the label gets the font, so the name changes its lettering once
  // and with the finished font.
  font = co_await WithLanguageFallback(std::move(font));
  if (engine::Label* l = label.Get()) l->style.font = std::move(font);
}

void PopupShare::Start() {
  if (ButtonShare) ButtonShare->AddListener([this] { Share(); });
  if (ButtonX) ButtonX->AddListener([this] { Close(); });
  // The photo is tappable through a Button on the image's own object, which BuildPopupShare adds;
  // without it the tap is simply not wired.
  if (auto* photo = Photo ? Photo->Object().GetComponent<engine::Button>() : nullptr)
    photo->AddListener([this] { DoClick(); });
}

void PopupShare::Show(const std::string& id) {
  GUIBase::Show();
  // The bird is filled in by a routine, so birdAnimate can still be null when Show returns;
  // DoClick and ReturnBird both allow for that.
  setBird_ = engine::Engine::Current()->scheduler.Start(SetBird(engine::Ref(*this), id));
  DressForTheShot(false);
  if (group) ShowPopupScale(*group);
}

// The table and the pooled look are there from the preload, so the bird stands at once;
// the album's photos are read on the first show and may come a frame later.
engine::Async<void> PopupShare::SetBird(engine::Ref<PopupShare> self, std::string id) {
  const BirdTable* birds = co_await ResourceStation::Instance().LoadJson<BirdTable>();
  PopupShare* popup = self.Get();
  if (!popup) co_return;
  popup->birdTable = birds;
  // A second Show without a Hide between would otherwise overwrite the pointer and lose the
  // earlier look to the pool.
  popup->ReturnBird();
  popup->ID = id;
  UIBirdLook* look = co_await PoolSystem::Instance()->Get<UIBirdLook>(eBundle::BirdAnimate, UIBirdLook::kTemplate,
                                                                      sFileExtension::Prefab, popup->birdParent);
  // The look arrived for a popup that has gone or has no place for it, and nobody else holds it,
  // so it goes straight back to the pool.
  if (!(popup = self.Get()) || !popup->birdParent) {
    PoolSystem::Instance()->Recover(&look->Object());
    co_return;
  }
  popup->birdAnimate = look;
  // A pooled look may carry the position and scale of its last use.
  look->Object().SetLocalPosition({});
  look->Object().SetLocalScale({1, 1, 1});
  look->SetBird(id);
  if (popup->TextBirdName) {
    const auto* texts = co_await ResourceStation::Instance().LoadJson<LocalizationTable>();
    if (!(popup = self.Get())) co_return;
    popup->TextBirdName->text = texts->LocalizationText(birds->LocalName(id));
  }
  // The photo is awaited last, so the bird and its name do not wait for the album's atlas.
  auto photo = co_await AtlasStation::Instance().GetSprite(eBundle::PhotoAtlas, birds->Photo(id));
  if ((popup = self.Get()) && popup->Photo) popup->Photo->sprite = std::move(photo);
}

void PopupShare::ReturnBird() {
  // The pending slow-down is dropped before the look leaves, so it cannot touch a bird lent to
  // someone else. Clearing the pointer afterwards makes a second call harmless.
  ResetSpeed.Reset();
  if (birdAnimate) PoolSystem::Instance()->Recover(&birdAnimate->Object());
  birdAnimate = nullptr;
}

// Each tap starts the half second again, so quick taps keep the bird lively until half a
// second after the last.
void PopupShare::DoClick() {
  if (!birdAnimate) return;
  MusicSystem::Instance()->PlayRandomSound(ID);
  birdAnimate->SetSpeed(kLivelySpeed);
  // With taps at 0 and 0.3 s the speed stays 2 until 0.8 s, since the new timer takes the place of
  // the old one.
  ResetSpeed = Common::Timer(kLivelySeconds, [this] {
    if (birdAnimate) birdAnimate->SetSpeed(1);
  });
}

void PopupShare::DressForTheShot(bool shot) {
  // The logo and the share button stand at the same spot, {0, -555}, so exactly one of them may be
  // active. Show passes false to begin from the buttons.
  if (logo) logo->SetActive(shot);
  if (ButtonShare) ButtonShare->Object().SetActive(!shot);
  if (ButtonX) ButtonX->Object().SetActive(!shot);
}

void PopupShare::Share() {
  MusicSystem::Instance()->PlaySound(SoundName::ButtonYes);
  // The steps run over several frames: they find the popup again through the ref.
  const engine::Ref<PopupShare> self(*this);
  ShareControl::Share(
      [self] {
        if (PopupShare* popup = self.Get()) popup->DressForTheShot(true);
      },
      [self] {
        if (PopupShare* popup = self.Get()) popup->DressForTheShot(false);
      });
}

void PopupShare::Close() {
  MusicSystem::Instance()->PlaySound(SoundName::ButtonNo);
  Hide();
}

void PopupShare::Hide() {
  // Reset before ReturnBird: a SetBird still running could otherwise put a new look into the popup
  // that has just given its look back.
  setBird_.Reset();
  ReturnBird();
  GUIBase::Hide();
}

std::unique_ptr<engine::SceneObject> BuildPopupShare() {
  namespace kit = popup_kit;
  auto root = kit::Root("PopupShare");
  auto* popup = root->AddComponent<PopupShare>();
  engine::SceneObject* group = kit::Panel(*root, {900, 1400});
  popup->group = group;
  kit::RibbonTitle(*group, "Share_Title", 640);
  popup->ButtonX = kit::CloseButton(*group, "ButtonX");
  // The frame is 540 wide and the photo inside it 490, which leaves a border of 25 on each side.
  engine::Image* frame = kit::Picture(*group, "PhotoFrame", "PanelInner", {0, 275}, {540, 540});
  frame->preserveAspect = false;
  if (frame->sprite && frame->sprite->HasBorder()) frame->type = engine::Image::Type::Sliced;
  // The photo comes with the bird (the album's atlas is read on the first show).
  popup->Photo = kit::Picture(frame->Object(), "Photo", std::shared_ptr<const engine::Sprite>(), {0, 0}, {490, 490});
  popup->Photo->raycastTarget = true;
  popup->Photo->Object().AddComponent<engine::Button>();
  engine::SceneObject* name = kit::Ui(*group, "TextBirdName", {0.5f, 0.5f}, {0, -65}, {780, 110});
  popup->TextBirdName = name->AddComponent<engine::Label>();
  popup->TextBirdName->style.size = 66;
  popup->TextBirdName->color = kit::kInk;
  popup->TextBirdName->bestFit = true;
  popup->birdParent = kit::Ui(*group, "BirdParent", {0.5f, 0.5f}, {0, -305}, {330, 330});
  popup->ButtonShare =
      kit::WideButton(*group, "ButtonShare", "ButtonGreenWide", "IconShare", "Share_Button", {0, -555}, {460, 150});
  engine::SceneObject* logo = kit::Ui(*group, "Logo", {0.5f, 0.5f}, {0, -555}, {560, 150});
  kit::Picture(*logo, "LogoIcon", "LogoIcon", {-200, 0}, {130, 130});
  kit::Text(*logo, "TextLogo", "AppName", {75, 4}, {400, 110}, 60);
  popup->logo = logo;
  logo->SetActive(false);
  return root;
}

}  // namespace game
