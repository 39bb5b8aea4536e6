/*
 * Builds and animates the screen of the house rewarded video. Awake registers the card with the
 * engine's house ads, which then drive it through OpenVideo and CloseVideo. Opening resets the
 * state of the last showing, dresses the birds and starts a routine that calls Step each frame;
 * Step moves the birds and refreshes the countdown from the video. The pointer to the video is
 * held only from open to close, and its being null is what stops the routine and makes a press on
 * the close button do nothing.
 */
#include "game/ads/HouseVideoCard.h"

#include <cmath>

#include "engine/Engine.h"
#include "engine/core/Format.h"
#include "engine/platform/HouseRewardedAd.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/RectTransform.h"
#include "game/localization/LabelLocalization.h"
#include "game/localization/LocalizationTable.h"
#include "game/resources/AtlasStation.h"
#include "game/resources/ResourceStation.h"
#include "game/save/PlayerDataSystem.h"
#include "game/tables/BirdTable.h"

namespace game {

namespace {

using engine::Color;
using engine::Vec2;

constexpr float kBirdSize = 200;
constexpr float kWalkSpeed = 230;  // canvas units a second
constexpr float kParadeY = -40;

engine::SceneObject* Ui(engine::SceneObject& parent, const char* name, Vec2 anchor, Vec2 pos, Vec2 size) {
  engine::SceneObject* o = parent.CreateChild(name);
  o->AddComponent<engine::RectTransform>()->Place(anchor, pos, size);
  return o;
}

// A band as wide as the screen, whatever its shape.
engine::Image* Band(engine::SceneObject& parent, const char* name, float y, float height, Color color) {
  // Anchors at 0 and 1 with a width delta of 0 make the band exactly as wide as its parent; y and
  // height are measured from the parent's middle.
  auto* rect = parent.CreateChild(name)->AddComponent<engine::RectTransform>();
  rect->anchorMin = {0, 0.5f};
  rect->anchorMax = {1, 0.5f};
  rect->anchoredPosition = {0, y};
  rect->sizeDelta = {0, height};
  auto* image = rect->Object().AddComponent<engine::Image>();
  image->color = color;
  image->raycastTarget = false;
  return image;
}

engine::Label* CardLabel(engine::SceneObject& parent, const char* name, Vec2 pos, Vec2 size, float fontSize) {
  auto* label = Ui(parent, name, {0.5f, 0.5f}, pos, size)->AddComponent<engine::Label>();
  label->style.size = fontSize;
  label->color = Color::White();
  label->bestFit = true;
  return label;
}

// Null while the table is not loaded. The callers then leave their labels as they are, so a video
// can open without texts.
const LocalizationTable* Texts() {
  return ResourceStation::Instance().HasTable(LocalizationTable::kName)
             ? ResourceStation::Instance().LoadedTable<LocalizationTable>()
             : nullptr;
}

}  // namespace

void HouseVideoCard::Awake() {
  if (engine::HouseAds* house = engine::Engine::Current()->House()) house->UseScreen(this);
}

void HouseVideoCard::OnDestroy() {
  engine::Engine* e = engine::Engine::Current();
  // Only a card that is still the registered screen takes itself off, so destroying an old card
  // does not remove a newer one. The engine may be gone already when the scene is torn down.
  if (engine::HouseAds* house = e ? e->House() : nullptr; house && house->Screen() == this) house->UseScreen(nullptr);
}

void HouseVideoCard::Start() {
  if (ButtonCloseVideo)
    ButtonCloseVideo->AddListener([this] {
      // The press only goes to the video. The card does not hide itself here: that happens in
      // CloseVideo.
      if (video_) video_->PressClose();
    });
}

void HouseVideoCard::OpenVideo(engine::HouseRewardedAd& video) {
  video_ = &video;
  // No ordinary count is -1, so the first ShowCountdown of this showing writes the label even if
  // the last showing ended on the same number.
  shownSecond_ = -1;
  shownEarned_ = false;
  played_ = 0;
  if (this->video) this->video->SetActive(true);
  fonts_ = engine::Engine::Current()->scheduler.Start(TakeFonts(engine::Ref(*this)));
  if (const LocalizationTable* texts = Texts(); texts && TextTitle)
    TextTitle->text = texts->LocalizationText("HouseVideo_Title");
  if (closeImage && !closeImage->sprite)
    closeImage->sprite = AtlasStation::Instance().CachedSprite(eBundle::PropsAtlas, "ButtonClose");
  DressParade();
  // Play waits a frame before its first step, so this places the birds and writes the count at
  // once; otherwise the last showing's positions and text would be seen for a frame.
  Step(0);
  playing_ = engine::Engine::Current()->scheduler.Start(Play(engine::Ref(*this)));
}

void HouseVideoCard::CloseVideo() {
  video_ = nullptr;
  playing_.Reset();
  if (this->video) this->video->SetActive(false);
}

engine::Async<void> HouseVideoCard::TakeFonts(engine::Ref<HouseVideoCard> ref) {
  auto font = co_await LoadNumberFont();
  // The card may have been destroyed while the font was awaited, so the ref is asked only after
  // the wait.
  HouseVideoCard* self = ref.Get();
  if (!self) co_return;
  for (engine::Label* label : {self->TextTitle, self->TextReward})
    if (label) label->style.font = font;
}

// Real time, as the video plays whatever the game's time scale.
engine::Async<void> HouseVideoCard::Play(engine::Ref<HouseVideoCard> ref) {
  const engine::FrameClock& clock = engine::Engine::Current()->clock;
  for (;;) {
    co_await engine::NextFrame{};
    HouseVideoCard* self = ref.Get();
    // Checked anew after every wait: the frame between may have destroyed the card or closed the
    // video.
    if (!self || !self->video_) co_return;
    self->Step(clock.UnscaledDeltaTime());
  }
}

// The birds the player has found, the newest first; a new game parades its first bird.
void HouseVideoCard::DressParade() {
  const BirdTable* birds = ResourceStation::Instance().HasTable(BirdTable::kName)
                               ? ResourceStation::Instance().LoadedTable<BirdTable>()
                               : nullptr;
  const SceneData* scene = PlayerDataSystem::Instance().FindScene();
  std::vector<std::string> have = scene ? scene->BirdHave : std::vector<std::string>{};
  if (have.empty()) have.push_back("Bird1_1");
  birds_ = 0;
  for (auto it = have.rbegin(); it != have.rend() && birds_ < kParade; ++it) {
    // Without the bird table the bird's own id serves as the picture name.
    const std::string picture = birds ? birds->Asset(*it) : *it;
    auto sprite = AtlasStation::Instance().CachedSprite(eBundle::BirdSpriteAtlas, picture);
    // A bird whose picture is not cached takes no slot, so the filled slots stay together from 0
    // to birds_ - 1, the range Step moves. An older bird can take the place instead.
    if (!sprite) continue;
    parade[size_t(birds_)]->sprite = std::move(sprite);
    ++birds_;
  }
  // Slots past the count are switched off, as they may still hold pictures from an earlier
  // showing.
  for (int i = 0; i < kParade; ++i) parade[size_t(i)]->Object().SetActive(i < birds_);
}

void HouseVideoCard::Step(float seconds) {
  played_ += seconds;
  // The birds walk left to right, the way their pictures face, in a file, each hopping
  // in its own rhythm. The stage is the screen's width and a bird more on each side, so
  // that a bird goes round out of sight on any shape.
  const auto* frame = video ? video->GetComponent<engine::RectTransform>() : nullptr;
  // On a screen 1080 units wide the stage is 1080 + 2 * 200 = 1480, and seven slots stand about
  // 211 apart. The gap counts all the slots even when fewer birds walk, so a short file leaves an
  // empty stretch.
  const float stage = (frame ? frame->Size().x : 1080.0f) + 2 * kBirdSize;
  const float gap = stage / float(kParade);
  for (int i = 0; i < birds_; ++i) {
    // The remainder brings a bird that passes the right end back to the left. With a stage of
    // 1480, bird 1 starts at 6 * 211.4 = 1268.6, which is 528.6 right of the middle once half the
    // stage is taken off. One round takes 1480 / 230, about 6.4 seconds.
    const float x = std::fmod(float(kParade - i) * gap + played_ * kWalkSpeed, stage);
    // The absolute sine keeps the hop between 0 and 36 units, so a bird never sinks below the
    // parade line. The 1.3 per slot shifts the phase from bird to bird.
    const float hop = std::fabs(std::sin(played_ * 7.0f + float(i) * 1.3f)) * 36;
    parade[size_t(i)]->Object().GetComponent<engine::RectTransform>()->anchoredPosition = {x - stage / 2,
                                                                                           kParadeY + hop};
  }
  ShowCountdown();
}

// The text changes once a second, and once more when the reward is in: the count shows
// 0 for a frame or so before the video says so, and the earned text must still come.
void HouseVideoCard::ShowCountdown() {
  if (!video_) return;
  const bool earned = video_->RewardEarned();
  // Rounded up, so 4.2 seconds left reads as 5 and 0 comes only when no time is left.
  const int second = earned ? 0 : int(std::ceil(video_->SecondsLeft()));
  if (second == shownSecond_ && earned == shownEarned_) return;
  shownSecond_ = second;
  shownEarned_ = earned;
  if (closeImage) closeImage->color = {1, 1, 1, earned ? 1.0f : 0.45f};
  const LocalizationTable* texts = Texts();
  if (!TextReward || !texts) return;
  TextReward->text = earned ? texts->LocalizationText("HouseVideo_Earned")
                            : engine::Format(texts->LocalizationText("HouseVideo_Reward"), second);
}

HouseVideoCard* BuildHouseVideoCard(engine::SceneObject& parent) {
  engine::SceneObject* root = parent.CreateChild("HouseVideo");
  root->AddComponent<engine::RectTransform>()->Stretch();
  root->AddComponent<engine::Canvas>()->sortOrder = HouseVideoCard::kOrder;
  // The card sits on the root and only the child "Video" is switched on and off, so closing the
  // video leaves the card's own object active.
  auto* card = root->AddComponent<HouseVideoCard>();
  engine::SceneObject* video = root->CreateChild("Video");
  video->AddComponent<engine::RectTransform>()->Stretch();
  // The whole screen: every press lands on the video, none on the game under it.
  video->AddComponent<engine::Image>()->color = Color::Rgba8(24, 38, 66);
  card->video = video;
  Band(*video, "Sky", 260, 700, Color::Rgba8(96, 170, 226));
  Band(*video, "Grass", -260, 360, Color::Rgba8(112, 190, 92));
  card->TextTitle = CardLabel(*video, "TextTitle", {0, 520}, {900, 120}, 64);
  for (int i = 0; i < HouseVideoCard::kParade; ++i) {
    auto* bird =
        Ui(*video, "ParadeBird", {0.5f, 0.5f}, {0, kParadeY}, {kBirdSize, kBirdSize})->AddComponent<engine::Image>();
    bird->preserveAspect = true;
    bird->raycastTarget = false;
    card->parade[size_t(i)] = bird;
  }
  card->TextReward = CardLabel(*video, "TextReward", {0, -600}, {900, 110}, 60);
  engine::SceneObject* close = Ui(*video, "ButtonCloseVideo", {1, 1}, {-90, -90}, {120, 120});
  card->closeImage = close->AddComponent<engine::Image>();
  card->ButtonCloseVideo = close->AddComponent<engine::Button>();
  video->SetActive(false);
  return card;
}

}  // namespace game
