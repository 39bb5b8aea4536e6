#include <cmath>

#include "engine/Engine.h"
#include "engine/anim/Animator.h"
#include "engine/render/ParticleEmitter.h"
#include "engine/render/SortingLayers.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Slider.h"
#include "game/board/SellGroup.h"
#include "game/localization/LabelLocalization.h"
#include "game/resources/AtlasStation.h"
#include "game/resources/ClipLibrary.h"
#include "game/resources/ResourceStation.h"
#include "game/scene/GameSystem.h"
#include "game/tutorial/TutorialSystem.h"
#include "game/ui/DpiSystem.h"
#include "game/ui/GamePictures.h"
#include "game/ui/StandInArt.h"
#include "game/ui/hud/CanvasBottom.h"
#include "game/ui/hud/CanvasBottomLeft.h"
#include "game/ui/hud/CanvasBottomRight.h"
#include "game/ui/hud/CanvasMain.h"
#include "game/ui/hud/CanvasTop.h"
#include "game/ui/hud/CanvasTopLeft.h"
#include "game/ui/hud/CanvasTopRight.h"

namespace game {
namespace {

using engine::Color;
using engine::Vec2;

engine::SceneObject* Ui(engine::SceneObject& parent, const char* name, Vec2 anchor, Vec2 pos, Vec2 size) {
  engine::SceneObject* o = parent.CreateChild(name);
  o->AddComponent<engine::RectTransform>()->Place(anchor, pos, size);
  return o;
}

engine::Label* NumberLabel(engine::SceneObject& o, float size, std::shared_ptr<const engine::SpriteAtlas> icons) {
  auto* l = o.AddComponent<engine::Label>();
  l->style.size = size;
  l->style.sprites = std::move(icons);
  l->wrap = false;
  l->color = Color::White();
  return l;
}

}  // namespace

void CanvasMain::Awake() { DpiSystem::Instance().Register(this); }

void CanvasMain::Start() { fonts_ = engine::Engine::Current()->scheduler.Start(LoadFonts(engine::Ref(*this))); }

void CanvasMain::OnDestroy() {
  if (DpiSystem::HasInstance()) DpiSystem::Instance().UnRegister(this);
}

void CanvasMain::UpdateDPI(const DpiValue& dpiValue) {
  if (auto* canvas = Object().GetComponent<engine::Canvas>()) canvas->referenceResolution = dpiValue.Resolutions;
}

engine::Async<void> CanvasMain::LoadFonts(engine::Ref<CanvasMain> ref) {
  auto font = co_await LoadNumberFont();
  CanvasMain* self = ref.Get();
  if (!self) co_return;
  for (engine::Label* l : self->numberLabels) l->style.font = font;
}

// The scene is built while the preload still runs; the generated pictures replace the
// stand-ins once it is done.
void CanvasMain::DressUp() {
  AtlasStation& atlas = AtlasStation::Instance();
  for (const HudPicture& p : pictures) {
    const auto sprite = atlas.CachedSprite(eBundle::PropsAtlas, p.picture);
    if (sprite) p.image->sprite = sprite;
    // A picture that carries its own caption (the × 5 badge) replaces the stand-in's.
    if (!p.icon && sprite && p.caption) p.caption->Object().SetActive(false);
    if (!p.icon) continue;
    if (auto icon = atlas.CachedSprite(eBundle::PropsAtlas, p.iconName)) {
      p.icon->sprite = icon;
      p.icon->Object().SetActive(true);
      if (p.caption) p.caption->Object().SetActive(false);
    }
  }
  for (const HudClips& c : clips) {
    c.animator->controller = ClipLibrary::Instance().Clips(eBundle::UI, c.clips);
    // An animator that started without its clips starts their first state now.
    if (c.animator->controller && c.animator->CurrentState().empty() && !c.animator->controller->DefaultState().empty())
      c.animator->Play(c.animator->controller->DefaultState());
  }
  for (engine::ParticleEmitter* p : sparkles) p->sprite = atlas.CachedSprite(eBundle::PropsAtlas, "Star");
  // The coin of "<sprite=0>" is the same sprite object everywhere; it takes the picture.
  if (auto picture = atlas.CachedSprite(eBundle::PropsAtlas, "Coin"); picture && coin) {
    const std::string name = coin->name;
    *coin = *picture;
    coin->name = name;
  }
}

void CanvasMain::ActiveButtons() {
  if (canvasTopRight) canvasTopRight->ActiveButtons();
  if (canvasBottom) canvasBottom->ActiveButtons();
  if (canvasBottomLeft) canvasBottomLeft->ActiveButtons();
  if (canvasBottomRight) canvasBottomRight->ActiveButtons();
  TutorialSystem& tutorial = TutorialSystem::Instance();
  if (!tutorial.HadTip(DragToTrack2)) return;
  if (auto* sell = GameSystem::SellArea()) sell->ActiveRemove();
  tutorial.CheckTipSale();
}

namespace {

struct ButtonLook {
  const char* picture;  // the round button of the props atlas
  const char* icon;
  Color fill;           // the stand-in's colour
  const char* caption;  // the stand-in's caption
};

// A round HUD button, anchored to a corner of its bar: a disc with a caption until the
// scene is dressed with the generated button and icon.
engine::Button* RoundButton(CanvasMain& main, engine::SceneObject& bar, const char* name, Vec2 anchor, Vec2 pos,
                            float size, const ButtonLook& look, std::vector<engine::Label*>& captions) {
  engine::SceneObject* o = Ui(bar, name, anchor, pos, {size, size});
  auto* image = o->AddComponent<engine::Image>();
  image->sprite = StandInDisc(int(size), look.fill, Color::Rgba8(31, 41, 72), 8);
  auto* button = o->AddComponent<engine::Button>();
  engine::SceneObject* iconObject = Ui(*o, "Icon", {0.5f, 0.5f}, {0, 4}, {size * 0.62f, size * 0.62f});
  auto* iconImage = iconObject->AddComponent<engine::Image>();
  iconImage->raycastTarget = false;
  iconObject->SetActive(false);
  engine::SceneObject* text = Ui(*o, "Caption", {0.5f, 0.5f}, {0, 0}, {size, size});
  auto* label = NumberLabel(*text, size * 0.28f, nullptr);
  label->text = look.caption;
  label->raycastTarget = false;
  captions.push_back(label);
  main.pictures.push_back({image, look.picture, iconImage, look.icon, label});
  return button;
}

// The red dot on a button's top right corner, hidden until something new waits.
engine::SceneObject* Badge(CanvasMain& main, engine::SceneObject& button) {
  engine::SceneObject* badge = Ui(button, "Badge", {1, 1}, {-16, -16}, {52, 52});
  auto* image = badge->AddComponent<engine::Image>();
  image->sprite = StandInDisc(52, Color::Rgba8(240, 60, 60), Color::White(), 4);
  image->raycastTarget = false;
  main.pictures.push_back({image, "Badge", nullptr, nullptr, nullptr});
  badge->SetActive(false);
  return badge;
}

// A cheat button under the option button (`row` steps down): a red disc with a caption,
// never dressed, since players never see it. Hidden until DebugMode shows it.
engine::Button* CheatButton(engine::SceneObject& bar, const char* name, int row, const char* caption,
                            std::vector<engine::Label*>& captions) {
  constexpr float kSize = 96;
  engine::SceneObject* o =
      Ui(bar, name, {1, 1}, {-95, -90 - float(row) * CanvasTopRight::kCheatButtonStep}, {kSize, kSize});
  o->AddComponent<engine::Image>()->sprite =
      StandInDisc(int(kSize), Color::Rgba8(236, 84, 72), Color::Rgba8(31, 41, 72), 7);
  auto* button = o->AddComponent<engine::Button>();
  engine::SceneObject* text = Ui(*o, "Caption", {0.5f, 0.5f}, {0, 0}, {kSize, kSize});
  auto* label = NumberLabel(*text, kSize * 0.3f, nullptr);
  label->text = caption;
  label->raycastTarget = false;
  captions.push_back(label);
  o->SetActive(false);
  return button;
}

}  // namespace

CanvasMain* BuildHud(engine::SceneObject& parent) {
  engine::SceneObject* root = parent.CreateChild("CanvasMain");
  root->AddComponent<engine::RectTransform>()->Stretch();
  root->AddComponent<engine::Canvas>()->sortOrder = 10;
  auto* main = root->AddComponent<CanvasMain>();

  auto icons = std::make_shared<engine::SpriteAtlas>("HudIcons");
  main->coin = StandInDisc(64, Color::Rgba8(255, 200, 40), Color::Rgba8(196, 120, 10), 7);
  main->coin->name = "Coin";
  icons->Add(main->coin);
  const auto bar = StandInDisc(48, Color::White(), Color::White(), 0, 23);
  const auto badge = StandInDisc(128, Color::Rgba8(90, 150, 230), Color::Rgba8(31, 41, 72), 9);

  // The heights below are those of 16:9; every element takes its height from the
  // screen's shape (DpiSystem) as the HUD wakes.
  // Top: the money and the income per second. The income hangs from its height: on the
  // short shapes, with no room above the track, it stands inside the upper bend.
  engine::SceneObject* top = Ui(*root, "CanvasTop", {0.5f, 1}, {0, 0}, {1080, 500});
  top->GetComponent<engine::RectTransform>()->pivot = {0.5f, 1};
  auto* canvasTop = top->AddComponent<CanvasTop>();
  engine::SceneObject* money = Ui(*top, "TextMoney", {0.5f, 1}, {0, -89}, {700, 100});
  canvasTop->TextMoney = NumberLabel(*money, 76, icons);
  // The × 5 badge beside the money, with its sparkle in the world behind it: clear of the
  // longest amount on its left and of the option button on its right.
  engine::SceneObject* badge5X = Ui(*top, "ImageProfit5X", {0.5f, 1}, {290, -89}, {130, 130});
  auto* badge5XImage = badge5X->AddComponent<engine::Image>();
  badge5XImage->sprite = StandInDisc(128, Color::Rgba8(255, 184, 48), Color::Rgba8(31, 41, 72), 7);
  badge5XImage->raycastTarget = false;
  auto* badge5XText = NumberLabel(*Ui(*badge5X, "TextProfit5X", {0.5f, 0.5f}, {0, 2}, {130, 130}), 56, nullptr);
  badge5XText->text = "×5";
  badge5XText->raycastTarget = false;
  main->pictures.push_back({badge5XImage, "Badge5X", nullptr, nullptr, badge5XText});
  badge5X->SetActive(false);
  canvasTop->Profit5X = badge5X;
  auto* sparkle5X = parent.CreateChild("ParticleMain5X")->AddComponent<engine::ParticleEmitter>();
  sparkle5X->playOnEnable = false;
  sparkle5X->sortingLayer = engine::SortingLayers::Order("Effect");
  engine::ParticleSettings& s5X = sparkle5X->settings;
  s5X.loop = true, s5X.rate = 10, s5X.lifetimeMin = 0.5f, s5X.lifetimeMax = 0.9f, s5X.speedMin = 0.8f;
  s5X.speedMax = 1.8f, s5X.sizeMin = 0.12f, s5X.sizeMax = 0.26f, s5X.radius = 0.45f, s5X.gravity = {0, -1.2f};
  s5X.maxParticles = 20, s5X.startColor = Color::Rgba8(255, 214, 90), s5X.endColor = {1, 0.6f, 0.2f, 0};
  canvasTop->ParticleMain5X = sparkle5X;
  main->sparkles.push_back(sparkle5X);
  engine::SceneObject* income = Ui(*top, "TextMoneyPer", {0.5f, 1}, {0, -355}, {700, 70});
  income->GetComponent<engine::RectTransform>()->pivot = {0.5f, 1};
  canvasTop->TextMoneyPer = NumberLabel(*income, 50, icons);

  // Top left: the level badge and the experience bar.
  engine::SceneObject* topLeft = Ui(*root, "CanvasTopLeft", {0, 1}, {0, 0}, {500, 300});
  topLeft->GetComponent<engine::RectTransform>()->pivot = {0, 1};
  auto* canvasTopLeft = topLeft->AddComponent<CanvasTopLeft>();
  engine::SceneObject* sliderObject = Ui(*topLeft, "SliderExp", {0, 1}, {250, -89}, {260, 40});
  auto* track = sliderObject->AddComponent<engine::Image>();
  track->sprite = bar;
  track->type = engine::Image::Type::Sliced;
  track->color = Color::Rgba8(31, 41, 72, 160);
  auto* slider = sliderObject->AddComponent<engine::Slider>();
  slider->interactable = false;
  slider->maxValue = 1;
  engine::SceneObject* fill = Ui(*sliderObject, "Fill", {0, 0}, {}, {});
  auto* fillImage = fill->AddComponent<engine::Image>();
  fillImage->sprite = bar;
  fillImage->type = engine::Image::Type::Sliced;
  fillImage->color = Color::Rgba8(120, 220, 90);
  fillImage->raycastTarget = false;
  slider->fillRect = fill->GetComponent<engine::RectTransform>();
  canvasTopLeft->SliderExp = slider;
  engine::SceneObject* badgeObject = Ui(*topLeft, "ImageLevel", {0, 1}, {110, -84}, {130, 130});
  auto* badgeImage = badgeObject->AddComponent<engine::Image>();
  badgeImage->sprite = badge;
  main->pictures.push_back({badgeImage, "LevelStar", nullptr, nullptr, nullptr});
  canvasTopLeft->ImageLevel = badgeObject;
  canvasTopLeft->LevelAnimation = badgeObject->AddComponent<engine::Animator>();
  main->clips.push_back({canvasTopLeft->LevelAnimation, "LevelBadge"});
  engine::SceneObject* levelText = Ui(*badgeObject, "TextLevel", {0.5f, 0.5f}, {}, {130, 130});
  canvasTopLeft->TextLevel = NumberLabel(*levelText, 60, nullptr);

  std::vector<engine::Label*> captions;
  // Top right: the option button.
  engine::SceneObject* topRight = Ui(*root, "CanvasTopRight", {1, 1}, {0, 0}, {300, 300});
  topRight->GetComponent<engine::RectTransform>()->pivot = {1, 1};
  auto* canvasTopRight = topRight->AddComponent<CanvasTopRight>();
  canvasTopRight->ButtonOption =
      RoundButton(*main, *topRight, "ButtonOption", {1, 1}, {-95, -90}, 120,
                  {"ButtonGrey", "IconOption", Color::Rgba8(170, 180, 200), "..."}, captions);
  canvasTopRight->AddMoneyCheatButton = CheatButton(*topRight, "AddMoneyCheatButton", 1, "$+", captions);

  // Bottom: the buy button with its price, and the shop button beside it. Their height
  // keeps them at one place of the world on every shape, over the track's lower bend:
  // it is counted from a line kBottomBarBase below the screen's bottom edge.
  constexpr float kBottomBarBase = 280;
  engine::SceneObject* bottom =
      Ui(*root, "CanvasBottom", {0.5f, 0}, {0, -kBottomBarBase}, {1080, 320 + kBottomBarBase});
  bottom->GetComponent<engine::RectTransform>()->pivot = {0.5f, 0};
  auto* canvasBottom = bottom->AddComponent<CanvasBottom>();
  engine::SceneObject* buy = Ui(*bottom, "ButtonBuyLvMin", {0.5f, 0}, {0, 420}, {330, 190});
  auto* buyImage = buy->AddComponent<engine::Image>();
  buyImage->sprite = StandInDisc(96, Color::Rgba8(255, 176, 48), Color::Rgba8(31, 41, 72), 8, 47);
  main->pictures.push_back({buyImage, "ButtonBuy", nullptr, nullptr, nullptr});
  buyImage->type = engine::Image::Type::Sliced;
  canvasBottom->ButtonBuyLvMin = buy->AddComponent<engine::Button>();
  engine::SceneObject* price = Ui(*buy, "TextLvMinCost", {0.5f, 0.5f}, {0, -28}, {320, 70});
  canvasBottom->TextLvMinCost = NumberLabel(*price, 52, icons);
  canvasBottom->TextLvMinCost->raycastTarget = false;
  engine::SceneObject* buyCaption = Ui(*buy, "Caption", {0.5f, 0.5f}, {0, 38}, {320, 60});
  auto* buyLabel = NumberLabel(*buyCaption, 44, nullptr);
  buyLabel->text = "+";
  buyLabel->raycastTarget = false;
  captions.push_back(buyLabel);
  canvasBottom->ButtonShop = RoundButton(*main, *bottom, "ButtonShop", {0.5f, 0}, {257, 420}, 150,
                                         {"ButtonBlue", "IconShop", Color::Rgba8(120, 200, 255), "$"}, captions);
  canvasBottom->shopBadge = Badge(*main, canvasBottom->ButtonShop->Object());

  // Bottom left: the speed-up button; bottom right: the album button.
  engine::SceneObject* bottomLeft = Ui(*root, "CanvasBottomLeft", {0, 0}, {0, 0}, {300, 320});
  bottomLeft->GetComponent<engine::RectTransform>()->pivot = {0, 0};
  auto* canvasBottomLeft = bottomLeft->AddComponent<CanvasBottomLeft>();
  canvasBottomLeft->ButtonSpeedUp =
      RoundButton(*main, *bottomLeft, "ButtonSpeedUp", {0, 0}, {120, 150}, 150,
                  {"ButtonGreen", "IconSpeedUp", Color::Rgba8(140, 230, 120), ">>"}, captions);
  // "Tips" invites a press while the boost is off; "Loop" while it runs.
  canvasBottomLeft->SpeedUpAnimation = canvasBottomLeft->ButtonSpeedUp->Object().AddComponent<engine::Animator>();
  main->clips.push_back({canvasBottomLeft->SpeedUpAnimation, "SpeedUpButton"});
  // The boost's time left, on a pill across the button's foot while it runs.
  engine::SceneObject* timeBadge =
      Ui(canvasBottomLeft->ButtonSpeedUp->Object(), "SpeedUpTime", {0.5f, 0}, {0, -6}, {170, 56});
  auto* timeBack = timeBadge->AddComponent<engine::Image>();
  timeBack->sprite = StandInDisc(56, Color::Rgba8(31, 41, 72, 220), Color::Rgba8(31, 41, 72), 0, 27);
  timeBack->type = engine::Image::Type::Sliced;
  timeBack->raycastTarget = false;
  canvasBottomLeft->TextSpeedUpTime =
      NumberLabel(*Ui(*timeBadge, "TextSpeedUpTime", {0.5f, 0.5f}, {0, 1}, {170, 56}), 40, nullptr);
  canvasBottomLeft->TextSpeedUpTime->raycastTarget = false;
  canvasBottomLeft->timeBadge = timeBadge;
  timeBadge->SetActive(false);
  engine::SceneObject* bottomRight = Ui(*root, "CanvasBottomRight", {1, 0}, {0, 0}, {300, 320});
  bottomRight->GetComponent<engine::RectTransform>()->pivot = {1, 0};
  auto* canvasBottomRight = bottomRight->AddComponent<CanvasBottomRight>();
  // The glow first, so that it shines from behind the button.
  engine::SceneObject* light = Ui(*bottomRight, "Light", {1, 0}, {-120, 150}, {250, 250});
  auto* lightImage = light->AddComponent<engine::Image>();
  lightImage->sprite = StandInDisc(64, Color::Rgba8(255, 230, 120, 150), Color::Rgba8(255, 230, 120, 0), 0);
  lightImage->raycastTarget = false;
  main->pictures.push_back({lightImage, "ButtonLight", nullptr, nullptr, nullptr});
  light->SetActive(false);
  canvasBottomRight->Light = light;
  canvasBottomRight->ButtonAlbum =
      RoundButton(*main, *bottomRight, "ButtonAlbum", {1, 0}, {-120, 150}, 150,
                  {"ButtonPink", "IconAlbum", Color::Rgba8(250, 150, 200), "[ ]"}, captions);
  canvasBottomRight->albumBadge = Badge(*main, canvasBottomRight->ButtonAlbum->Object());

  main->canvasTop = canvasTop;
  main->canvasTopLeft = canvasTopLeft;
  main->canvasTopRight = canvasTopRight;
  main->canvasBottom = canvasBottom;
  main->canvasBottomLeft = canvasBottomLeft;
  main->canvasBottomRight = canvasBottomRight;
  main->numberLabels = {
      canvasTop->TextMoney, canvasTop->TextMoneyPer,          canvasTopLeft->TextLevel, canvasBottom->TextLvMinCost,
      badge5XText,          canvasBottomLeft->TextSpeedUpTime};
  main->numberLabels.insert(main->numberLabels.end(), captions.begin(), captions.end());
  return main;
}

void CanvasMain::RefreshMinLvCost() {
  if (canvasBottom) (void)canvasBottom->RefreshMinLvCost();
}

engine::Vec3 CanvasMain::BuyButtonPos() const { return canvasBottom ? canvasBottom->BuyButtonPos() : engine::Vec3{}; }

void CanvasMain::ShowShopTip(bool show) {
  if (canvasBottom) canvasBottom->ShowTip(show);
}

void CanvasMain::ShowAlbumTip() {
  if (canvasBottomRight) canvasBottomRight->ShowTip();
}

}  // namespace game
