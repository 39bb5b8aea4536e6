#include <cmath>

#include "engine/Engine.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Slider.h"
#include "game/localization/LocalizationTable.h"
#include "game/resources/PreLoadSystem.h"
#include "game/resources/ResourceStation.h"
#include "game/ui/hud/CanvasMain.h"
#include "game/ui/hud/CanvasTop.h"
#include "game/ui/hud/CanvasTopLeft.h"

namespace game {
namespace {

using engine::Color;
using engine::Vec2;

// Stand-in pictures drawn in code until the asset generator supplies the HUD's art.
std::shared_ptr<engine::Texture> Disc(int size, Color fill, Color ring, float ringWidth) {
  engine::PixelImage img(size, size);
  const float r = size * 0.5f;
  for (int y = 0; y < size; ++y)
    for (int x = 0; x < size; ++x) {
      const float d = std::hypot(float(x) + 0.5f - r, float(y) + 0.5f - r);
      const float alpha = std::clamp(r - d, 0.0f, 1.0f);
      const Color c = d > r - ringWidth ? ring : fill;
      uint8_t* p = img.At(x, y);
      p[0] = uint8_t(c.r * 255), p[1] = uint8_t(c.g * 255), p[2] = uint8_t(c.b * 255), p[3] = uint8_t(alpha * 255);
    }
  return engine::RenderSystem::Current()->Backend().CreateTexture(img);
}

std::shared_ptr<engine::Sprite> SpriteOf(std::shared_ptr<engine::Texture> t, const char* name, float border = 0) {
  auto s = std::make_shared<engine::Sprite>();
  s->name = name;
  s->texture = std::move(t);
  s->rect = {0, 0, float(s->texture->Width()), float(s->texture->Height())};
  for (float& b : s->border) b = border;
  return s;
}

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
  // From the cache once the preload has filled it.
  co_await engine::WaitUntil{[] { return PreLoadSystem::Preloaded; }};
  auto font = co_await ResourceStation::Instance().LoadAsset<engine::FontAsset>(
      eBundle::Font, LocalizationTable::FontNum, sFileExtension::Ttf);
  for (engine::Label* l : self->numberLabels) l->style.font = font;
}

CanvasMain* BuildHud(engine::SceneObject& parent) {
  engine::SceneObject* root = parent.CreateChild("CanvasMain");
  root->AddComponent<engine::RectTransform>()->Stretch();
  root->AddComponent<engine::Canvas>()->sortOrder = 10;
  auto* main = root->AddComponent<CanvasMain>();

  auto icons = std::make_shared<engine::SpriteAtlas>("HudIcons");
  icons->Add(SpriteOf(Disc(64, Color::Rgba8(255, 200, 40), Color::Rgba8(196, 120, 10), 7), "Coin"));
  const auto bar = SpriteOf(Disc(48, Color::White(), Color::White(), 0), "Bar", 23);
  const auto badge = SpriteOf(Disc(128, Color::Rgba8(90, 150, 230), Color::Rgba8(31, 41, 72), 9), "Badge");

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
