/*
 * Shows the reward for a new level and lets a video double it. PopShow unpacks the queued
 * arguments and calls Show, which writes the amount, hides the buttons and starts two routines:
 * Opening plays the banner and then the emblem before the buttons appear, and TakeStars borrows
 * the stars from the pool. A finished video pays the reward once more and starts Counting, which
 * runs the number up to the double and then sets a timer that closes the popup. The routines are
 * members, so Hide can stop whatever is still running before it gives the stars and the queue
 * entry back.
 */
#include "game/ui/popups/PopupLevelUp.h"

#include <algorithm>
#include <any>
#include <string>

#include "engine/Engine.h"
#include "engine/anim/Animator.h"
#include "engine/render/SpriteAtlas.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/RectTransform.h"
#include "game/ads/AdsSystem.h"
#include "game/analytics/AnalyticsSystem.h"
#include "game/audio/MusicSystem.h"
#include "game/core/Common.h"
#include "game/economy/ValueSystem.h"
#include "game/localization/FontFallback.h"
#include "game/localization/LabelLocalization.h"
#include "game/localization/LocalizationTable.h"
#include "game/resources/ClipLibrary.h"
#include "game/resources/PoolSystem.h"
#include "game/resources/ResourceStation.h"
#include "game/ui/GamePictures.h"
#include "game/ui/StandInArt.h"
#include "game/ui/UIStation.h"
#include "game/ui/popups/PopupKit.h"

namespace game {

namespace {

// Where the stars twinkle: round the emblem, in the popup's own units.
constexpr engine::Vec2 kStarPlace{0, 84};

// The animator state and the emblem picture that belong together for a band of levels. A band
// begins just after the previous row's lastLevel, so the rows must stay sorted.
struct Opening {
  int lastLevel;  // the highest level of the row
  const char* state;
  const char* picture;
};

// The openings by level, lowest first; every level past the table (and level 1) takes
// the last row.
constexpr Opening kOpenings[] = {
    {10, PopupLevelUp::State_Show_2_10, "LevelEmblem_2_10"},
    {12, PopupLevelUp::State_Show_11_12, "LevelEmblem_11_12"},
};
// OpeningFor returns this row without comparing, so its lastLevel of 0 is not read.
constexpr Opening kOpeningFrom13{0, PopupLevelUp::State_Show_13, "LevelEmblem_13"};

// The first row whose lastLevel is not below the level wins: 10 takes the first row, 11 and 12 the
// second, and 13 falls through. Levels below 2, zero and negative ones included, skip the table.
const Opening& OpeningFor(int level) {
  if (level >= 2)
    for (const Opening& o : kOpenings)
      if (level <= o.lastLevel) return o;
  return kOpeningFrom13;
}

}  // namespace

const char* PopupLevelUp::LevelState(int level) { return OpeningFor(level).state; }

const char* PopupLevelUp::LevelPicture(int level) { return OpeningFor(level).picture; }

engine::Async<void> PopupLevelUp::PopShow(PopupArgs parameters) {
  // The pointer form of any_cast gives null for a wrong type instead of throwing, so a wrong type
  // and a wrong count end in the same Fail. The match is exact: the level must be stored as an int
  // and the reward as a BigFloat.
  const int* level = parameters.size() == 2 ? std::any_cast<int>(&parameters[0]) : nullptr;
  const BigFloat* reward = parameters.size() == 2 ? std::any_cast<BigFloat>(&parameters[1]) : nullptr;
  if (!level || !reward) co_await engine::Fail{"the level-up popup needs a level and a reward"};
  const int newLevel = *level;
  const BigFloat levelUpProfit = *reward;
  PopupLevelUp* popup = co_await UIStation::Canvas<PopupLevelUp>();
  popup->Show(newLevel, levelUpProfit);
}

// The creation-time set-up: the amount in the dark rich-text font for numbers, the level
// in the number font.
void PopupLevelUp::Awake() {
  GUIBase::Awake();
  // The load starts only if both labels are set, so these fields have to be filled before Awake
  // runs.
  if (TextAddMoney && TextLevel)
    fonts_ = engine::Engine::Current()->scheduler.Start(LoadFonts(engine::Ref(*TextAddMoney), engine::Ref(*TextLevel)));
}

engine::Async<void> PopupLevelUp::LoadFonts(engine::Ref<engine::Label> amount, engine::Ref<engine::Label> level) {
  auto rich = co_await ResourceStation::Instance().LoadAsset<engine::FontAsset>(
      eBundle::RichTextFont, LocalizationTable::RichTextFontNumBlack, sFileExtension::Ttf);
  rich = co_await WithLanguageFallback(std::move(rich));
  // Each label is looked up after the waits for its own font, so if one has gone the other still
  // gets its font.
  if (engine::Label* l = amount.Get()) l->style.font = std::move(rich);
  auto number = co_await LoadNumberFont();
  if (engine::Label* l = level.Get()) l->style.font = std::move(number);
}

void PopupLevelUp::Start() {
  if (ButtonAds3X) ButtonAds3X->AddListener([this] { Ads3X(); });
  if (ButtonX) ButtonX->AddListener([this] { Close(); });
}

void PopupLevelUp::Show(int level, const BigFloat& levelUpProfit) {
  GUIBase::Show();
  Level = level;
  SetProfit(levelUpProfit);
  if (TextLevel) TextLevel->text = std::to_string(level);
  MusicSystem::Instance()->PlaySound(SoundName::LevelUp);
  if (group) ShowPopupScale(*group);
  SetupScreen(level);
  // The stars come in a routine of their own, so waiting for the pool does not hold up the
  // opening.
  stars_ = engine::Engine::Current()->scheduler.Start(TakeStars(engine::Ref(*this)));
}

// profit is both the reward and the number on show: the count moves profit itself. Code that needs
// the full reward must read it before the count begins.
void PopupLevelUp::SetProfit(const BigFloat& value) {
  profit = value;
  if (TextAddMoney) TextAddMoney->text = "<sprite=0>" + Common::BigNumberString(profit);
}

void PopupLevelUp::SetupScreen(int level) {
  // A count or a closing timer left from an earlier Show would overwrite the new amount or close
  // the popup too soon, so both end first.
  counting_.Reset();
  hideTimer_.Reset();
  CheckShow(true);
  if (ImageLevel)
    ImageLevel->sprite = Prop(LevelPicture(level), [] {
      return StandInDisc(128, engine::Color::Rgba8(255, 200, 60), engine::Color::Rgba8(43, 36, 48), 8);
    });
  // Both animators go to the waiting state now, because the emblem's own opening starts only
  // kBannerLead after the banner's and would otherwise keep its last pose until then.
  Play(bannerAnimation, State_Wait);
  Play(levelAnimation, State_Wait);
  opening_ = engine::Engine::Current()->scheduler.Start(Opening(engine::Ref(*this), LevelState(level)));
}

// IsPlaying and the two buttons change together: while it is true neither button shows and
// EscapeDo ignores the back key, so the player cannot cut the opening short.
void PopupLevelUp::CheckShow(bool isPlaying) {
  IsPlaying = isPlaying;
  if (ButtonAds3X) ButtonAds3X->Object().SetActive(!isPlaying);
  if (ButtonX) ButtonX->Object().SetActive(!isPlaying);
}

void PopupLevelUp::Play(engine::Animator* animator, const char* state) {
  // Clips the catalog lacks were reported when the popup was built.
  if (animator && animator->controller) animator->Play(state);
}

// The waits add up: the emblem starts kBannerLead after the banner and the buttons appear
// kEmblemSeconds after that. The popup is looked up again after each wait, since it may have gone.
engine::Async<void> PopupLevelUp::Opening(engine::Ref<PopupLevelUp> popup, const char* levelState) {
  if (PopupLevelUp* self = popup.Get()) self->Play(self->bannerAnimation, State_Show);
  co_await engine::WaitSeconds{kBannerLead};
  if (PopupLevelUp* self = popup.Get()) self->Play(self->levelAnimation, levelState);
  co_await engine::WaitSeconds{kEmblemSeconds};
  if (PopupLevelUp* self = popup.Get()) self->CheckShow(false);
}

engine::Async<void> PopupLevelUp::TakeStars(engine::Ref<PopupLevelUp> popup) {
  engine::SceneObject* stars = co_await PoolSystem::Instance()->GetObject(eBundle::Particle, "ParticleStar", nullptr);
  PopupLevelUp* self = popup.Get();
  // Closed while the stars were on their way: they go straight back.
  if (!self || !self->IsOpen()) {
    PoolSystem::Instance()->Recover(stars);
    co_return;
  }
  // A second Show can find the earlier stars still here. They go back first, or the new Ref would
  // replace the old one and they would not return to the pool.
  self->GiveStarsBack();
  stars->SetParent(&self->Object(), false);
  // The stars hang on the popup's root, not on the panel. The emblem sits at 120 in a panel
  // lowered by 36, and 120 - 36 = 84 is the height in kStarPlace, so moving either one means
  // changing that constant too.
  stars->SetLocalPosition({kStarPlace.x, kStarPlace.y, 0});
  if (auto* rt = stars->GetComponent<engine::RectTransform>()) rt->anchoredPosition = kStarPlace;
  self->ParticleStar = engine::Ref<engine::SceneObject>(*stars);
}

void PopupLevelUp::GiveStarsBack() {
  if (engine::SceneObject* stars = ParticleStar.Get())
    if (PoolSystem* pool = PoolSystem::Instance()) pool->Recover(stars);
  // Emptied so that a second call finds nothing and the same stars are not handed to the pool
  // twice.
  ParticleStar = {};
}

void PopupLevelUp::Ads3X() {
  MusicSystem::Instance()->PlaySound(SoundName::ButtonYes);
  AnalyticsSystem::WatchAds_LevelUp2X();
  // The video may end frames later: the double goes to the popup only if it is still
  // open on the reward the video was asked for (a closed one has nothing left to count).
  AdsSystem::Instance().WatchForReward([popup = engine::Ref(*this)] {
    if (PopupLevelUp* self = popup.Get(); self && self->IsOpen()) self->Ads2XCallBack();
  });
}

void PopupLevelUp::Ads2XCallBack() {
  MusicSystem::Instance()->PlaySound(SoundName::AdsFinish);
  AnalyticsSystem::FinishAds_LevelUp2X();
  // Taken before the count changes profit. With a reward of 50, the money grows by 50 and the
  // number on show runs from 50 to 100.
  const BigFloat target = profit * BigFloat(2);
  // Paid before the count starts, so closing the popup midway only cuts the animation short.
  ValueSystem::Instance().AddMoney(profit, eIncome::Video);
  // The reward doubles once, and the popup closes itself before a second video could
  // end: a double button left there sent the player through a video that paid nothing.
  if (ButtonAds3X) ButtonAds3X->Object().SetActive(false);
  RunTrible(target);
}

void PopupLevelUp::RunTrible(const BigFloat& target) {
  hideTimer_.Reset();
  counting_ = engine::Engine::Current()->scheduler.Start(Counting(engine::Ref(*this), target));
}

// target is a copy because RunTrible only has a reference to its caller's local value, which is
// gone before the first wait ends.
engine::Async<void> PopupLevelUp::Counting(engine::Ref<PopupLevelUp> popup, BigFloat target) {
  co_await engine::WaitSeconds{0.1f};
  PopupLevelUp* self = popup.Get();
  if (!self) co_return;
  self->Play(self->levelAnimation, State_X3);
  const BigFloat diff = target - self->profit;
  // The difference is shared out over SpaceCount steps, with 1 as the step for small ones. If
  // SpaceCount were 10, a difference of 250 would give steps of 25, while one of 4 would be
  // reached after four steps of 1 and then held by the min below.
  const BigFloat step = diff > BigFloat(SpaceCount) ? (diff / BigFloat(SpaceCount)).Round() : BigFloat(1);
  co_await engine::NextFrame{};
  for (int i = 1; i <= SpaceCount; ++i) {
    if (!(self = popup.Get())) co_return;
    // A rounded step would end beside the target (a reward of 8 counted by ones ends at
    // 10): the steps stop at the target and the last one lands on it.
    self->SetProfit(i == SpaceCount ? target : std::min(self->profit + step, target));
    co_await engine::WaitSeconds{TotalTweenTime / SpaceCount};
  }
  if (!(self = popup.Get())) co_return;
  // The timer calls Hide directly, so this way of closing goes without the sound that Close plays.
  self->hideTimer_ = Common::Timer(kHideAfterCount, [self] { self->Hide(); });
}

void PopupLevelUp::Close() {
  MusicSystem::Instance()->PlaySound(SoundName::ButtonNo);
  Hide();
}

// Only the opening blocks the key. IsPlaying stays false during the count, so the player can still
// leave then.
void PopupLevelUp::EscapeDo() {
  if (IsPlaying) return;
  GUIBase::EscapeDo();
}

// The routines and the timer stop first, so none of them acts on a popup that is closing. In
// particular stars_ ends before GiveStarsBack, so no new stars are attached after the old ones
// have left.
void PopupLevelUp::Hide() {
  opening_.Reset();
  counting_.Reset();
  stars_.Reset();
  hideTimer_.Reset();
  IsPlaying = false;
  if (UIStation::HasInstance()) UIStation::Instance()->RemoveAction(eUI::LevelUp);
  GiveStarsBack();
  GUIBase::Hide();
}

namespace {

// The coin of the amount's "<sprite=0>".
std::shared_ptr<const engine::SpriteAtlas> CoinIcons() {
  auto icons = std::make_shared<engine::SpriteAtlas>("LevelUpIcons");
  auto coin = Prop("Coin", [] {
    return StandInDisc(64, engine::Color::Rgba8(255, 200, 40), engine::Color::Rgba8(196, 120, 10), 7);
  });
  // The number in the tag is the sprite's index in the atlas, so the coin has to be the first one
  // added.
  icons->Add(std::make_shared<engine::Sprite>(*coin));
  return icons;
}

engine::Animator* Animated(engine::SceneObject& o, const char* clips) {
  auto* animator = o.AddComponent<engine::Animator>();
  // The controller may be null when the clips are missing. Play tests for that, so the popup still
  // opens, just without this motion.
  animator->controller = ClipLibrary::Instance().Clips(eBundle::UI, clips);
  return animator;
}

}  // namespace

std::unique_ptr<engine::SceneObject> BuildPopupLevelUp() {
  namespace kit = popup_kit;
  auto root = kit::Root("PopupLevelUp");
  engine::SceneObject* group = kit::Panel(*root, {880, 1000});
  group->GetComponent<engine::RectTransform>()->anchoredPosition = {0, -36};

  // The banner's centre is 20 below the panel's top edge; at 206 high it rises 83 above that edge.
  engine::SceneObject* banner = kit::Ui(*group, "Banner", {0.5f, 1}, {0, -20}, {680, 206});
  auto* bannerImage = banner->AddComponent<engine::Image>();
  bannerImage->sprite = Prop("LevelUpBanner", [] {
    return StandInDisc(96, engine::Color::Rgba8(232, 70, 90), engine::Color::Rgba8(43, 36, 48), 6, 47);
  });
  bannerImage->raycastTarget = false;
  kit::Text(*banner, "TextTitle", "LevelUp_Title", {0, 8}, {440, 104}, 66, engine::Color::White());

  engine::SceneObject* emblem = kit::Ui(*group, "ImageLevel", {0.5f, 0.5f}, {0, 120}, {380, 380});
  auto* emblemImage = emblem->AddComponent<engine::Image>();
  emblemImage->preserveAspect = true;
  emblemImage->raycastTarget = false;
  // The number sits in the emblem's cream centre, a little above the picture's middle.
  engine::SceneObject* number = kit::Ui(*emblem, "TextLevel", {0.5f, 0.5f}, {0, 19}, {200, 150});
  auto* level = number->AddComponent<engine::Label>();
  level->style.size = 120;
  level->wrap = false;
  level->bestFit = true;
  level->color = popup_kit::kInk;

  // Measured from the panel's middle, the emblem ends at -70, this line spans -90 to -150, the
  // reward box -160 to -270 and the video button -300 to -450, with the panel's edge at -500.
  // Moving or enlarging one piece uses up the gap to the next.
  kit::Text(*group, "TextReward", "LevelUp_Reward", {0, -120}, {700, 60}, 42);
  engine::SceneObject* rewardBox = kit::Ui(*group, "ImageReward", {0.5f, 0.5f}, {0, -215}, {560, 110});
  auto* boxImage = rewardBox->AddComponent<engine::Image>();
  boxImage->sprite = Prop(
      "PanelInner", [] { return StandInDisc(96, engine::Color::White(), engine::Color::Rgba8(43, 36, 48), 4, 30); });
  if (boxImage->sprite && boxImage->sprite->HasBorder()) boxImage->type = engine::Image::Type::Sliced;
  boxImage->raycastTarget = false;
  engine::SceneObject* amount = kit::Ui(*rewardBox, "TextAddMoney", {0.5f, 0.5f}, {0, 2}, {520, 96});
  auto* money = amount->AddComponent<engine::Label>();
  money->style.size = 68;
  money->style.sprites = CoinIcons();
  // With wrapping off and bestFit on, a long amount is drawn smaller on one line instead of
  // breaking into two.
  money->wrap = false;
  money->bestFit = true;
  money->color = popup_kit::kInk;

  auto* popup = root->AddComponent<PopupLevelUp>();
  popup->group = group;
  popup->TextAddMoney = money;
  popup->TextLevel = level;
  popup->ImageLevel = emblemImage;
  popup->bannerAnimation = Animated(*banner, "LevelUpBanner");
  popup->levelAnimation = Animated(*emblem, "LevelUpEmblem");
  popup->ButtonAds3X =
      kit::WideButton(*group, "ButtonAds3X", "ButtonGreenWide", "IconVideo", "LevelUp_Double", {0, -375}, {520, 150});
  popup->ButtonX = kit::CloseButton(*group, "ButtonX");
  return root;
}

}  // namespace game
