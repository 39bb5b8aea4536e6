#include <cmath>

#include "engine/Engine.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Slider.h"
#include "game/localization/LabelLocalization.h"
#include "game/resources/ResourceStation.h"
#include "game/ui/StandInArt.h"
#include "game/ui/hud/CanvasMain.h"
#include "game/ui/hud/CanvasTop.h"
#include "game/ui/hud/CanvasTopLeft.h"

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

void CanvasMain::Start() { fonts_ = engine::Engine::Current()->scheduler.Start(LoadFonts(this)); }

void CanvasMain::OnDestroy() {
  if (auto* e = engine::Engine::Current()) e->scheduler.Cancel(fonts_);
}

engine::Async<void> CanvasMain::LoadFonts(CanvasMain* self) {
  auto font = co_await LoadNumberFont();
  for (engine::Label* l : self->numberLabels) l->style.font = font;
}

CanvasMain* BuildHud(engine::SceneObject& parent) {
  engine::SceneObject* root = parent.CreateChild("CanvasMain");
  root->AddComponent<engine::RectTransform>()->Stretch();
  root->AddComponent<engine::Canvas>()->sortOrder = 10;
  auto* main = root->AddComponent<CanvasMain>();

  auto icons = std::make_shared<engine::SpriteAtlas>("HudIcons");
  auto coin = StandInDisc(64, Color::Rgba8(255, 200, 40), Color::Rgba8(196, 120, 10), 7);
  coin->name = "Coin";
  icons->Add(coin);
  const auto bar = StandInDisc(48, Color::White(), Color::White(), 0, 23);
  const auto badge = StandInDisc(128, Color::Rgba8(90, 150, 230), Color::Rgba8(31, 41, 72), 9);

  // Top: the money and the income per second (16:9 positions).
  engine::SceneObject* top = Ui(*root, "CanvasTop", {0.5f, 1}, {0, 0}, {1080, 500});
  top->GetComponent<engine::RectTransform>()->pivot = {0.5f, 1};
  auto* canvasTop = top->AddComponent<CanvasTop>();
  engine::SceneObject* money = Ui(*top, "TextMoney", {0.5f, 1}, {0, -75}, {700, 100});
  canvasTop->TextMoney = NumberLabel(*money, 76, icons);
  engine::SceneObject* income = Ui(*top, "TextMoneyPer", {0.5f, 1}, {0, -165}, {700, 70});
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
  badgeObject->AddComponent<engine::Image>()->sprite = badge;
  engine::SceneObject* levelText = Ui(*badgeObject, "TextLevel", {0.5f, 0.5f}, {}, {130, 130});
  canvasTopLeft->TextLevel = NumberLabel(*levelText, 60, nullptr);

  main->canvasTop = canvasTop;
  main->canvasTopLeft = canvasTopLeft;
  main->numberLabels = {canvasTop->TextMoney, canvasTop->TextMoneyPer, canvasTopLeft->TextLevel};
  return main;
}

}  // namespace game
