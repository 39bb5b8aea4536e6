/*
 * Runs the prompt that asks for a store rating, from its template to the player's answer. Show
 * picks the caption for the language, dresses the bird and scales the panel in, and only then do
 * the stars, the bird and the sparkles start. Both answers report to analytics and end in Hide,
 * the rating one after a short timer held in hiding_. Hide gives the queue entry back and stills
 * the effects, so that the next Show can start them afresh.
 */
#include "game/ui/popups/PopupRate.h"

#include "engine/anim/Animator.h"
#include "engine/render/ParticleEmitter.h"
#include "engine/render/SortingLayers.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasWorldView.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "game/analytics/AnalyticsSystem.h"
#include "game/audio/MusicSystem.h"
#include "game/core/Common.h"
#include "game/resources/AtlasStation.h"
#include "game/resources/ClipLibrary.h"
#include "game/resources/ResourceStation.h"
#include "game/save/PlayerDataSystem.h"
#include "game/save/SettingsSystem.h"
#include "game/tables/BirdTable.h"
#include "game/ui/BirdAnimateLook.h"
#include "game/ui/GamePictures.h"
#include "game/ui/StandInArt.h"
#include "game/ui/StorePage.h"
#include "game/ui/UIStation.h"
#include "game/ui/popups/PopupKit.h"

namespace game {

namespace {

// The caption pictures' order: English, Japanese, traditional, simplified Chinese.
size_t CaptionIndex(eLanguage language) {
  // The numbers are places in captions, which RateButton fills in the same order. A value outside
  // the four languages gets the English picture.
  switch (language) {
    case eLanguage::EN: return 0;
    case eLanguage::JP: return 1;
    case eLanguage::ZH_TW: return 2;
    case eLanguage::ZH_CH: return 3;
  }
  return 0;
}

int HighestBirdLevel() {
  ResourceStation& resources = ResourceStation::Instance();
  const BirdTable* birds = resources.HasTable(BirdTable::kName) ? resources.LoadedTable<BirdTable>() : nullptr;
  // With no table the level is 0, which SendAnalytics counts as below 9.
  return birds ? birds->Level(PlayerDataSystem::Instance().GetMaxBird()) : 0;
}

}  // namespace

engine::Async<void> PopupRate::PopShow(PopupArgs) {
  PopupRate* popup = co_await UIStation::Canvas<PopupRate>();
  popup->Show();
}

void PopupRate::Start() {
  if (ButtonClose) ButtonClose->AddListener([this] { Close(); });
  if (ButtonRateUs) ButtonRateUs->AddListener([this] { RateUs(); });
}

// The caption is a picture per language, chosen at every show: the player may have picked
// another language in the options since the last.
void PopupRate::Show() {
  GUIBase::Show();
  // A caption that was not in the atlas cache when the popup was built is null here, and the
  // button then keeps the picture it has.
  if (ImageButtonText)
    if (const auto& caption = captions[CaptionIndex(SettingsSystem::NowLanguage())]) ImageButtonText->sprite = caption;
  MusicSystem::Instance()->PlaySound(SoundName::Rate);
  DressBird();
  if (!group) return;
  // The effects wait for the callback so that they do not play on a panel that is still growing.
  // With no group there is no callback, and they stay off.
  ShowPopupScale(*group, [this] {
    if (starAnimation && starAnimation->controller) starAnimation->Play("Show");
    if (birdAnimation) birdAnimation->SetActive(true);
    if (starParticle) starParticle->SetActive(true);
  });
}

// The player's highest bird is the one who asks.
void PopupRate::DressBird() {
  ResourceStation& resources = ResourceStation::Instance();
  const BirdTable* birds = resources.HasTable(BirdTable::kName) ? resources.LoadedTable<BirdTable>() : nullptr;
  const std::string top = PlayerDataSystem::Instance().GetMaxBird();
  // Dressed while the bird is still switched off, so it appears with the right look. If the table
  // or the stored bird is missing, it keeps the look it has.
  if (birdLook && birds && !top.empty()) birdLook->Dress(birds->Asset(top));
}

// Stored before anything else: whatever the store page does, the prompt never returns.
void PopupRate::RateUs() {
  // The timer runs from the first tap until Hide. Without this test a second tap within that
  // quarter of a second would send the event and open the store page again.
  if (hiding_.IsActive()) return;  // already on its way out
  MusicSystem::Instance()->PlaySound(SoundName::ButtonYes);
  SettingsSystem::SetIsRate(true);
  SendAnalytics(true);
  OpenStorePage();
  // Hides through the same path as closing, which also clears this timer.
  hiding_ = Common::Timer(kHideAfterRateSeconds, [this] { Hide(); });
}

void PopupRate::Close() {
  MusicSystem::Instance()->PlaySound(SoundName::ButtonNo);
  SendAnalytics(false);
  Hide();
}

void PopupRate::SendAnalytics(bool isRate) {
  const int level = HighestBirdLevel();
  if (level < 9)
    AnalyticsSystem::Rate1(isRate);
  else if (level == 9)
    AnalyticsSystem::Rate2(isRate);
  else if (level == 12)
    AnalyticsSystem::Rate3(isRate);
}

void PopupRate::Hide() {
  // Cleared first, whether the timer or the close button led here: a timer left running could hide
  // the popup again after a later show, and RateUs would turn a tap away while it is active.
  hiding_.Reset();
  if (UIStation::HasInstance()) UIStation::Instance()->RemoveAction(eUI::Rate);
  // Back to the state the template starts in, so the next Show does not open with the stars
  // already out or the bird in view.
  if (starAnimation && starAnimation->controller) starAnimation->Play("Idle");
  if (birdAnimation) birdAnimation->SetActive(false);
  if (starParticle) starParticle->SetActive(false);
  GUIBase::Hide();
}

namespace {

// Sparkles round the bird while the prompt is open: an effect of the bird view, in its
// units.
std::unique_ptr<engine::SceneObject> StarSparkles() {
  auto o = std::make_unique<engine::SceneObject>("StarParticle");
  auto* emitter = o->AddComponent<engine::ParticleEmitter>();
  engine::ParticleSettings& s = emitter->settings;
  s.loop = true, s.duration = 1, s.rate = 7, s.burst = 4;
  s.lifetimeMin = 0.8f, s.lifetimeMax = 1.4f, s.speedMin = 0.15f, s.speedMax = 0.45f;
  s.sizeMin = 0.12f, s.sizeMax = 0.26f, s.endSizeFactor = 0.3f;
  s.radius = 1.1f, s.gravity = {0, 0.2f}, s.maxParticles = 24;
  // The end colour is the same yellow with no opacity: a sparkle fades out as it shrinks to 0.3 of
  // its size.
  s.startColor = engine::Color::Rgba8(255, 236, 140), s.endColor = engine::Color::Rgba8(255, 236, 140, 0);
  emitter->sprite = Prop("Star", nullptr);
  emitter->sortingLayer = engine::SortingLayers::Order("Effect");
  return o;
}

// The rate button: its caption is a picture in the player's language, beside a star.
engine::Button* RateButton(PopupRate& popup, engine::SceneObject& group) {
  namespace kit = popup_kit;
  const engine::Vec2 size{500, 160};
  engine::SceneObject* o = kit::Ui(group, "ButtonRateUs", {0.5f, 0.5f}, {0, -385}, size);
  auto* image = o->AddComponent<engine::Image>();
  image->sprite = Prop("ButtonGreenWide", [] {
    return StandInDisc(96, engine::Color::Rgba8(92, 201, 74), engine::Color::Rgba8(43, 36, 48), 6, 47);
  });
  if (image->sprite && image->sprite->HasBorder()) image->type = engine::Image::Type::Sliced;
  auto* button = o->AddComponent<engine::Button>();
  // The icon's centre is at -250 + 82 = -168, so it reaches from -216 to -120. The caption, 300
  // wide round 48, begins at -102 and clears it by 18.
  kit::Picture(*o, "Icon", "RateStar", {-size.x / 2 + 82, 6}, {96, 96});
  popup.ImageButtonText = kit::Picture(*o, "ImageButtonText", "RateCaption_EN", {48, 8}, {300, 90});
  // This order must match CaptionIndex, or a player would see the button in another language.
  const char* names[4] = {"RateCaption_EN", "RateCaption_JP", "RateCaption_ZH_TW", "RateCaption_ZH_CH"};
  for (size_t i = 0; i < popup.captions.size(); ++i)
    popup.captions[i] = AtlasStation::Instance().CachedSprite(eBundle::PropsAtlas, names[i]);
  return button;
}

}  // namespace

std::unique_ptr<engine::SceneObject> BuildPopupRate() {
  namespace kit = popup_kit;
  auto root = kit::Root("PopupRate");
  auto* popup = root->AddComponent<PopupRate>();
  engine::SceneObject* group = kit::Panel(*root, {880, 1080});
  popup->group = group;
  kit::RibbonTitle(*group, "Rate_Title", 680);
  // Five stars over the bird, in a gentle arc; they pop in one by one.
  engine::SceneObject* stars = kit::Ui(*group, "Stars", {0.5f, 0.5f}, {0, 330}, {700, 150});
  // Centres run from -264 to 264 in steps of 132, which leaves 14 between stars 118 wide. The
  // middle one is highest at 18, its neighbours stand at 8 and the outer two at -14.
  for (int i = 0; i < 5; ++i) {
    const float x = float(i - 2) * 132, y = i == 2 ? 18.0f : (i == 1 || i == 3 ? 8.0f : -14.0f);
    kit::Picture(*stars, ("Star" + std::to_string(i + 1)).c_str(), "RateStar", {x, y}, {118, 118});
  }
  popup->starAnimation = stars->AddComponent<engine::Animator>();
  // The clips may be absent: Show and Hide test the controller before they play anything.
  popup->starAnimation->controller = ClipLibrary::Instance().Clips(eBundle::UI, "RateStars");
  engine::SceneObject* view = kit::Ui(*group, "BirdView", {0.5f, 0.5f}, {0, 110}, {360, 260});
  // This scale sizes all that is in the view: the sparkles' radius of 1.1 units comes to 209
  // pixels.
  view->AddComponent<engine::CanvasWorldView>()->pixelsPerUnit = 190;
  std::unique_ptr<engine::SceneObject> bird = BuildBirdAnimateLook();
  // Taken before the bird is moved into the view. The object itself stays where it is in memory,
  // so the pointer holds, but bird is empty after the move.
  popup->birdLook = bird->GetComponent<BirdAnimateLook>();
  popup->birdAnimation = view->AddChild(std::move(bird));
  popup->birdAnimation->SetActive(false);
  popup->starParticle = view->AddChild(StarSparkles());
  popup->starParticle->SetActive(false);
  kit::Text(*group, "TextMessage", "Rate_Message", {0, -148}, {760, 230}, 42);
  popup->ButtonRateUs = RateButton(*popup, *group);
  popup->ButtonClose = kit::CloseButton(*group, "ButtonClose");
  return root;
}

}  // namespace game
