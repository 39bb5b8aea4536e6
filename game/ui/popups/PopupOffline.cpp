/*
 * Shows an amount that has already been credited, and can credit it once more and animate the
 * number up to double. PopShow unpacks the queued arguments and calls Show, which clears whatever
 * the last showing left behind, sets the amount and starts filling in the time line. After a
 * rewarded video the grant passes through Granted to AdsCallBack, which adds the money and starts
 * Counting; that in turn grows the panel and leads to the timer that hides the popup. The money
 * never depends on the animation: it is added before the count begins. Routines hold weak
 * references and look them up again after each wait.
 */
#include "game/ui/popups/PopupOffline.h"

#include <algorithm>
#include <any>
#include <cmath>

#include "engine/Engine.h"
#include "engine/anim/TweenSystem.h"
#include "engine/core/FloatText.h"
#include "engine/core/Format.h"
#include "engine/render/SpriteAtlas.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/RectTransform.h"
#include "game/ads/AdsSystem.h"
#include "game/analytics/AnalyticsSystem.h"
#include "game/audio/MusicSystem.h"
#include "game/core/Common.h"
#include "game/economy/OfflineSystem.h"
#include "game/economy/ValueSystem.h"
#include "game/localization/FontFallback.h"
#include "game/localization/LocalizationTable.h"
#include "game/resources/ResourceStation.h"
#include "game/scene/GameSystem.h"
#include "game/ui/GamePictures.h"
#include "game/ui/StandInArt.h"
#include "game/ui/UIStation.h"
#include "game/ui/popups/PopupKit.h"

namespace game {

namespace {

// The shortest decimal text of the value ("2", "0.5", "16.7").
std::string Shortest(float value) { return engine::FloatText::Shortest(value); }

// Hours to a tenth, halves to the even tenth (45 minutes: 0.75 h reads 0.8).
float TenthsOfHours(int minutes) {
  // Works in whole tenths: 15 minutes is 0.25 h, 2.5 tenths, which the default rounding mode takes
  // to the even 2, so it reads 0.2; 100 minutes is 16.67 tenths and reads 1.7.
  return std::nearbyint(float(minutes) / float(Common::MINUTES_PER_HOUR) * 10.0f) / 10.0f;
}

}  // namespace

std::string PopupOffline::HoursText(int minutes) {
  std::string text = Shortest(TenthsOfHours(minutes));
  // Under three minutes the line would read a bare 0: it says 0.0 as it says 0.5.
  if (text == "0") text += ".0";
  return text;
}

std::string PopupOffline::LimitText(int minutes) { return Shortest(TenthsOfHours(minutes)); }

const char* PopupOffline::LimitColor(int totalMin, int limit) {
  // The division is done in floats, as whole numbers would drop the fraction. Reaching the limit
  // exactly counts as at it: 120 of 120 minutes is red, 119 of 120 is white. The limit must not be
  // zero.
  return float(totalMin) / float(limit) >= 1.0f ? kAtLimit : kBelowLimit;
}

engine::Async<void> PopupOffline::PopShow(PopupArgs parameters) {
  // The pointer form of any_cast gives null on a wrong type instead of throwing, and the size test
  // keeps the indexing in range. A wrong count or type therefore ends in the one Fail below.
  const BigFloat* amount = parameters.size() == 2 ? std::any_cast<BigFloat>(&parameters[0]) : nullptr;
  const int* minutes = parameters.size() == 2 ? std::any_cast<int>(&parameters[1]) : nullptr;
  if (!amount || !minutes) co_await engine::Fail{"the offline popup needs an amount and the minutes away"};
  const BigFloat totalProfit = *amount;
  const int totalMin = *minutes;
  PopupOffline* popup = co_await UIStation::Canvas<PopupOffline>();
  popup->Show(totalProfit, totalMin);
}

// The creation-time set-up: the amount in the dark rich-text font for numbers, the line
// in the language's own font.
void PopupOffline::Awake() {
  GUIBase::Awake();
  // Both labels must be assigned by the time Awake runs: if one is missing, neither font is
  // loaded, and Show does not try again.
  if (TextProfit && TextMaxAway)
    fonts_ = engine::Engine::Current()->scheduler.Start(LoadFonts(engine::Ref(*TextProfit), engine::Ref(*TextMaxAway)));
}

engine::Async<void> PopupOffline::LoadFonts(engine::Ref<engine::Label> amount, engine::Ref<engine::Label> line) {
  auto rich = co_await ResourceStation::Instance().LoadAsset<engine::FontAsset>(
      eBundle::RichTextFont, LocalizationTable::RichTextFontNumBlack, sFileExtension::Ttf);
  rich = co_await WithLanguageFallback(std::move(rich));
  // The label may have been destroyed during the loads, so it is looked up only now. The amount's
  // font is set without waiting for the second one.
  if (engine::Label* l = amount.Get()) l->style.font = std::move(rich);
  auto plain = co_await ResourceStation::Instance().LoadFont(LocalizationTable::DefaultFont(),
                                                             LocalizationTable::DefaultFontFace());
  plain = co_await WithLanguageFallback(std::move(plain));
  if (engine::Label* l = line.Get()) l->style.font = std::move(plain);
}

void PopupOffline::Start() {
  if (Button2X) Button2X->AddListener([this] { Profit2X(); });
  if (ButtonGet) ButtonGet->AddListener([this] { Get(); });
}

void PopupOffline::Show(const BigFloat& totalProfit, int totalMin) {
  GUIBase::Show();
  // A new number for each showing makes a video reward asked for in an earlier one recognisable as
  // late.
  ++showing_;
  doubled_ = false;
  // A count left running would write the old amount over the new one, and an old timer would close
  // the popup that has just opened.
  counting_.Reset();
  hideTimer_.Reset();
  SetProfit(totalProfit);
  if (PanelProfit) {
    // The growth is stopped before the scale is set back, otherwise the running tween would change
    // the scale again and its completion would start the hide timer.
    if (auto* tweens = engine::TweenSystem::Current()) tweens->Kill(*PanelProfit);
    PanelProfit->SetLocalScale({1, 1, 1});
  }
  MusicSystem::Instance()->PlaySound(SoundName::Offline);
  // AdsCallBack switches the buttons off, so each showing has to bring them back.
  if (GroupChoice) GroupChoice->SetActive(true);
  ShowMaxAway(totalMin);
  if (group) ShowPopupScale(*group);
}

void PopupOffline::SetProfit(const BigFloat& value) {
  profit = value;
  // The tag picks sprite 0 of the atlas the builder gives this label, which holds just the coin.
  if (TextProfit) TextProfit->text = "<sprite=0>" + Common::BigNumberString(profit);
}

void PopupOffline::ShowMaxAway(int totalMin) {
  const OfflineSystem* offline = GameSystem::Offline();
  // When the scene has no offline system, a default-constructed one supplies the limit, so the
  // line can still be written.
  const int limit = offline ? offline->TimeLimit() : OfflineSystem().TimeLimit();
  if (TextMaxAway)
    maxAway_ = engine::Engine::Current()->scheduler.Start(MaxAwayLine(engine::Ref(*TextMaxAway), totalMin, limit));
}

engine::Async<void> PopupOffline::MaxAwayLine(engine::Ref<engine::Label> label, int totalMin, int limit) {
  const LocalizationTable* texts = co_await ResourceStation::Instance().LoadJson<LocalizationTable>();
  // The arguments go in the order colour, hours away, limit; the localized text has to use them in
  // that order in each language.
  const std::string line = engine::Format(texts->LocalizationText("Offline_MaxAway"), LimitColor(totalMin, limit),
                                          HoursText(totalMin), LimitText(limit));
  if (engine::Label* l = label.Get()) l->text = line;
}

// The money was credited already: taking it only closes.
void PopupOffline::Get() {
  MusicSystem::Instance()->PlaySound(SoundName::ButtonNo);
  Hide();
}

void PopupOffline::Profit2X() {
  MusicSystem::Instance()->PlaySound(SoundName::ButtonYes);
  AnalyticsSystem::WatchAds_Offline2X();
  // The video ends seconds later: the double goes to the showing it was asked for.
  AdsSystem::Instance().WatchForReward([popup = engine::Ref(*this), showing = showing_] {
    if (PopupOffline* self = popup.Get()) self->Granted(showing);
  });
}

// A reward for a showing that is over, or doubled already, adds nothing.
void PopupOffline::Granted(int showing) {
  // If the video was asked for in showing 3 and the popup has since been shown again, showing_ is
  // 4 and the reward is dropped. Closing alone does not change the number, so a reward that
  // arrives after Hide but before the next Show is still credited.
  if (showing != showing_ || doubled_) return;
  AdsCallBack();
}

void PopupOffline::AdsCallBack() {
  // Set before anything else so that Granted turns away a repeated reward. The check is made
  // there, not here: each direct call of this method adds money.
  doubled_ = true;
  MusicSystem::Instance()->PlaySound(SoundName::AdsFinish);
  AnalyticsSystem::FinishAds_Offline2X();
  if (GroupChoice) GroupChoice->SetActive(false);
  // Must come before the count, which raises profit itself. With 100 shown, 100 is added and the
  // target is 200; the first 100 was credited before the popup opened. A closed popup gets the
  // money but no animation.
  ValueSystem::Instance().AddMoney(profit, eIncome::Video);
  if (IsOpen()) RunDouble(profit * BigFloat(2));
}

void PopupOffline::RunDouble(const BigFloat& target) {
  // Restarting the count cancels a pending close, which could otherwise cut the new count short.
  hideTimer_.Reset();
  counting_ = engine::Engine::Current()->scheduler.Start(Counting(engine::Ref(*this), target));
}

engine::Async<void> PopupOffline::Counting(engine::Ref<PopupOffline> popup, BigFloat target) {
  PopupOffline* self = popup.Get();
  if (!self) co_return;
  const BigFloat diff = target - self->profit;
  // From 100 to 200 the difference is 100 and the step 10, so the tenth step reaches 200. From 5
  // to 10 the step is 1: the amount reaches 10 after five steps and stays there for the other
  // five.
  const BigFloat step = diff > BigFloat(SpaceCount) ? (diff / BigFloat(SpaceCount)).Round() : BigFloat(1);
  co_await engine::NextFrame{};
  if (!(self = popup.Get())) co_return;
  self->GrowProfit();
  for (int i = 1; i <= SpaceCount; ++i) {
    if (!(self = popup.Get())) co_return;
    // A whole step of a small or uneven amount overshoots (5 counted by ones would end at
    // 15 with 10 credited): the count stops at the target, and the last step lands on it.
    self->SetProfit(i == SpaceCount ? target : std::min(self->profit + step, target));
    // Ten waits of 0.06 s make up the 0.6 s. The popup can disappear during any of them, so the
    // loop looks it up again at the start of each round.
    co_await engine::WaitSeconds{TotalTweenTime / SpaceCount};
  }
}

// The amount grows while it counts; a second after it has grown the popup closes.
void PopupOffline::GrowProfit() {
  engine::TweenSystem* tweens = engine::TweenSystem::Current();
  if (!PanelProfit || !tweens) return;
  // A growth already running is replaced, so two tweens do not compete for the same scale.
  tweens->Kill(*PanelProfit);
  tweens->Scale(*PanelProfit, {kDoubledScale, kDoubledScale, 1}, ScaleTweenTime)
      .SetCurve(ProfitCurve)
      .OnComplete([popup = engine::Ref(*this)] {
        // The panel grows for 1 s and the popup stays 1 s more, so it closes about 2 s after the
        // growth starts, well after the 0.6 s count. Keeping the timer in hideTimer_ lets Show,
        // Hide and RunDouble cancel it.
        if (PopupOffline* self = popup.Get())
          self->hideTimer_ = Common::Timer(kHideAfterScale, [self] { self->Hide(); });
      });
}

void PopupOffline::Hide() {
  // fonts_ is deliberately not among the routines stopped here: Awake starts it once, and
  // cancelling it would leave later showings without their fonts.
  counting_.Reset();
  maxAway_.Reset();
  hideTimer_.Reset();
  // Killing the tween keeps its completion from starting a hide timer for a popup already closed.
  // The scale stays as it is until Show resets it.
  if (PanelProfit)
    if (auto* tweens = engine::TweenSystem::Current()) tweens->Kill(*PanelProfit);
  if (UIStation::HasInstance()) UIStation::Instance()->RemoveAction(eUI::Offline);
  GUIBase::Hide();
}

namespace {

// The coin of the amount's "<sprite=0>".
std::shared_ptr<const engine::SpriteAtlas> CoinSprites() {
  // The order of adding gives the sprite its index, so the coin has to stay first for the tag in
  // SetProfit to find it.
  auto icons = std::make_shared<engine::SpriteAtlas>("OfflineIcons");
  auto coin = Prop("Coin", [] {
    return StandInDisc(64, engine::Color::Rgba8(255, 200, 40), engine::Color::Rgba8(196, 120, 10), 7);
  });
  icons->Add(std::make_shared<engine::Sprite>(*coin));
  return icons;
}

// A quick swell that settles on its end, for the amount's growth.
std::shared_ptr<const engine::AnimationCurve> SwellCurve() {
  return std::make_shared<const engine::AnimationCurve>(
      std::vector<engine::AnimationCurve::Key>{{0, 0, 0, 3.2f}, {0.45f, 1.08f, 0, 0}, {1, 1, 0, 0}});
}

// A rounded plate of the popup kit, tinted.
engine::SceneObject* Plate(engine::SceneObject& parent, const char* name, engine::Vec2 pos, engine::Vec2 size,
                           engine::Color tint) {
  engine::SceneObject* o = popup_kit::Ui(parent, name, {0.5f, 0.5f}, pos, size);
  auto* image = o->AddComponent<engine::Image>();
  image->sprite = Prop("PanelInner",
                       [] { return StandInDisc(96, engine::Color::White(), engine::Color::Rgba8(43, 36, 48), 4, 30); });
  // Slicing keeps the rounded corners in shape when a small square picture is drawn as a wide
  // plate, but it needs a border.
  if (image->sprite && image->sprite->HasBorder()) image->type = engine::Image::Type::Sliced;
  image->color = tint;
  image->raycastTarget = false;
  return o;
}

// Makes a label without a text ID, because its text comes from code: SetProfit writes the amount,
// MaxAwayLine the time line. The size given is a starting point, since bestFit lets the text adapt
// to its box.
engine::Label* CodeLabel(engine::SceneObject& parent, const char* name, engine::Vec2 size, float fontSize,
                         engine::Color color) {
  engine::SceneObject* o = popup_kit::Ui(parent, name, {0.5f, 0.5f}, {0, 2}, size);
  auto* label = o->AddComponent<engine::Label>();
  label->style.size = fontSize;
  label->color = color;
  label->bestFit = true;
  return label;
}

}  // namespace

std::unique_ptr<engine::SceneObject> BuildPopupOffline() {
  namespace kit = popup_kit;
  auto root = kit::Root("PopupOffline");
  engine::SceneObject* group = kit::Panel(*root, {880, 1100});
  kit::RibbonTitle(*group, "Offline_Title");
  kit::Picture(*group, "ImageAway", "OfflineNight", {0, 300}, {400, 250});
  kit::Text(*group, "TextMessage", "Offline_Message", {0, 125}, {760, 80}, 42);

  engine::SceneObject* amount = Plate(*group, "ImageProfit", {0, 10}, {600, 124}, engine::Color::White());
  engine::Label* profit = CodeLabel(*amount, "TextProfit", {560, 104}, 72, kit::kInk);
  // The coin and the number have to stay on one line, so a long amount may not wrap.
  profit->wrap = false;
  profit->style.sprites = CoinSprites();

  // A dark plate, so that the hours read in white and in red.
  engine::SceneObject* away = Plate(*group, "ImageMaxAway", {0, -140}, {760, 136}, kit::kInk);
  engine::Label* line = CodeLabel(*away, "TextMaxAway", {720, 120}, 40, engine::Color::White());

  // Both buttons hang under one object, so AdsCallBack and Show can switch them together.
  engine::SceneObject* choice = kit::Ui(*group, "GroupChoice", {0.5f, 0.5f}, {0, -360}, {780, 150});
  auto* popup = root->AddComponent<PopupOffline>();
  popup->group = group;
  popup->TextProfit = profit;
  popup->TextMaxAway = line;
  popup->PanelProfit = amount;
  popup->ProfitCurve = SwellCurve();
  popup->GroupChoice = choice;
  popup->ButtonGet =
      kit::WideButton(*choice, "ButtonGet", "ButtonYellowWide", "Coin", "Offline_Get", {-200, 0}, {370, 150});
  popup->Button2X =
      kit::WideButton(*choice, "Button2X", "ButtonGreenWide", "IconVideo", "Offline_Double", {200, 0}, {370, 150});
  return root;
}

}  // namespace game
