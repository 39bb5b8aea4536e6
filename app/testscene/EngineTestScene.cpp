/*
 * Builds a small interactive scene in code and reports its state as JSON. Install registers a
 * builder and loads the scene at once; the builder creates a TestSceneController first, then
 * BuildWorld and BuildUi add objects and store pointers to them in it. Those pointers are the link
 * between the parts: the button listener, the controller's own start-up and Dump work through
 * them. A new part that has to be driven or reported needs a field there too.
 */
#include "app/testscene/EngineTestScene.h"

#include <cmath>

#include "app/testscene/TestSceneParts.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/TrailRenderer.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Slider.h"

namespace app {
namespace {

using engine::Vec2;

// Creates a child with its RectTransform already placed. Widgets are added to the returned object,
// which its parent owns as a child.
engine::SceneObject* UiObject(engine::SceneObject& parent, const char* name, Vec2 anchor, Vec2 pos, Vec2 size) {
  engine::SceneObject* o = parent.CreateChild(name);
  o->AddComponent<engine::RectTransform>()->Place(anchor, pos, size);
  return o;
}

// The font is not set here: style.font is filled in later by LoadFonts, which reaches the labels
// through the controller. A further label needs to be added there as well to get one.
engine::Label* AddLabel(engine::SceneObject& parent, const char* name, Vec2 anchor, Vec2 pos, Vec2 size,
                        const char* text, float fontSize, engine::Color color) {
  engine::SceneObject* o = UiObject(parent, name, anchor, pos, size);
  auto* label = o->AddComponent<engine::Label>();
  label->text = text;
  label->style.size = fontSize;
  label->color = color;
  return label;
}

// Fills in controller.feather and controller.drag, which Dump reads without a null check.
void BuildWorld(engine::Scene& scene, TestSceneController& controller) {
  engine::SceneObject* cam = scene.CreateRoot("Main Camera");
  auto* camera = cam->AddComponent<engine::Camera>();
  camera->orthographicSize = 9.6f;
  camera->background = engine::Color::Rgba8(250, 226, 170);

  engine::SceneObject* feather = scene.CreateRoot("Feather");
  feather->SetPosition({0, 0.5f, 0});
  auto* sprite = feather->AddComponent<engine::SpriteRenderer>();
  sprite->sprite = MakeFeatherSprite();
  sprite->orderInLayer = 10;
  auto* collider = feather->AddComponent<engine::BoxCollider2D>();
  // The pointer area is a plain box in the feather's local units, not the outline of the picture.
  collider->size = {2.2f, 2.4f};
  auto* trail = feather->AddComponent<engine::TrailRenderer>();
  trail->startColor = engine::Color{0.3f, 0.8f, 0.9f, 0.7f};
  // Same colour as the start with zero alpha, so the trail fades out without shifting in hue.
  trail->endColor = engine::Color{0.3f, 0.8f, 0.9f, 0};
  trail->startWidth = 0.6f;
  trail->time = 0.35f;
  controller.drag = feather->AddComponent<DraggableFeather>();
  controller.feather = feather;

  engine::SceneObject* puffObject = scene.CreateRoot("Puff");
  auto* puff = puffObject->AddComponent<engine::ParticleEmitter>();
  // The emitter stays idle until OnEndDrag plays it. With rate 0 and a burst of 24, a puff is one
  // burst and not a stream.
  puff->playOnEnable = false;
  puff->orderInLayer = 20;
  puff->settings.burst = 24;
  puff->settings.rate = 0;
  puff->settings.duration = 0.1f;
  puff->settings.startColor = engine::Color{1, 1, 1, 0.9f};
  puff->settings.endColor = engine::Color{1, 0.95f, 0.7f, 0};
  puff->settings.speedMin = 1.5f;
  puff->settings.speedMax = 3.5f;
  puff->settings.sizeMin = 0.15f;
  puff->settings.sizeMax = 0.35f;
  // Needs controller.drag, so the feather has to be built before this point.
  controller.drag->puff = puff;
}

void BuildUi(engine::Scene& scene, TestSceneController& controller) {
  engine::SceneObject* root = scene.CreateRoot("Canvas");
  root->AddComponent<engine::RectTransform>()->Stretch();
  root->AddComponent<engine::Canvas>();
  // One sprite is shared by the button, the slider track and its fill; the Image colours tell them
  // apart.
  const auto panel = MakePanelSprite();
  const engine::Color ink = engine::Color::Rgba8(31, 41, 72);

  controller.title =
      AddLabel(*root, "LabelTitle", {0.5f, 1}, {0, -150}, {1000, 120}, "Featherloop engine test", 64, ink);
  controller.cjk = AddLabel(*root, "LabelCjk", {0.5f, 1}, {0, -260}, {1000, 100}, "羽根のテスト・羽毛測試", 52, ink);
  controller.counter = AddLabel(*root, "LabelCount", {0.5f, 0}, {0, 560}, {900, 90}, "Taps: 0", 56, ink);

  engine::SceneObject* buttonObject = UiObject(*root, "ButtonTest", {0.5f, 0}, {0, 400}, {520, 170});
  auto* image = buttonObject->AddComponent<engine::Image>();
  image->sprite = panel;
  image->type = engine::Image::Type::Sliced;
  image->color = engine::Color::Rgba8(255, 196, 64);
  auto* button = buttonObject->AddComponent<engine::Button>();
  controller.buttonText = AddLabel(*buttonObject, "Text", {0.5f, 0.5f}, {0, 0}, {500, 150}, "Tap me", 60, ink);
  // Replaces the fixed placement given to AddLabel, so the text follows the button's size.
  controller.buttonText->Object().GetComponent<engine::RectTransform>()->Stretch();
  // The reference is to the controller component, not to a local of this function, so it stays
  // valid after BuildUi returns, as long as the component lives. The count is kept in the
  // controller, where Dump reads it, and the label is rewritten from it.
  button->AddListener([&controller] {
    ++controller.clicks;
    controller.counter->text = "Taps: " + std::to_string(controller.clicks);
  });

  engine::SceneObject* sliderObject = UiObject(*root, "SliderSize", {0.5f, 0}, {0, 200}, {700, 60});
  auto* track = sliderObject->AddComponent<engine::Image>();
  track->sprite = panel;
  track->type = engine::Image::Type::Sliced;
  track->color = engine::Color::Rgba8(255, 255, 255, 200);
  auto* slider = sliderObject->AddComponent<engine::Slider>();
  // The value is used directly as the feather's scale, from half size to 1.8 times. The range has
  // to include 1, which the controller sets at start.
  slider->minValue = 0.5f;
  slider->maxValue = 1.8f;
  // Starts with no size of its own; the slider receives it as fillRect below.
  engine::SceneObject* fill = UiObject(*sliderObject, "Fill", {0, 0}, {0, 0}, {0, 0});
  auto* fillImage = fill->AddComponent<engine::Image>();
  fillImage->sprite = panel;
  fillImage->type = engine::Image::Type::Sliced;
  fillImage->color = engine::Color::Rgba8(80, 190, 220);
  // Keeps the fill from taking the pointer in place of the track, the object that carries the
  // Slider.
  fillImage->raycastTarget = false;
  slider->fillRect = fill->GetComponent<engine::RectTransform>();
  controller.slider = slider;
}

}  // namespace

// Registration has to come before the load, which looks the scene up by the same index 0. The
// builder captures nothing, so it depends on no local of Install.
void EngineTestScene::Install(engine::Engine& e) {
  e.scenes.Register(0, "EngineTest", [](engine::Scene& scene) {
    // Created before the rest because both builders write into it.
    auto* controller = scene.CreateRoot("TestScene")->AddComponent<TestSceneController>();
    BuildWorld(scene, *controller);
    BuildUi(scene, *controller);
  });
  e.scenes.LoadSceneNow(0);
}

void EngineTestScene::Dump(engine::Engine& e, nlohmann::json& out) {
  auto* c = e.scenes.FindComponent<TestSceneController>();
  // Without the controller no "testScene" key is added, so a path such as testScene.clicks finds
  // nothing.
  if (!c) return;
  const engine::Vec3 p = c->feather->Position();
  // Three decimals: enough to check a position, stable against float noise.
  const auto round3 = [](float v) { return std::round(double(v) * 1000) / 1000; };
  // These keys are the paths scenarios use, for example testScene.feather.x, so renaming one
  // breaks the scripts that read it. The scale is taken from x alone, as the slider sets x and y
  // alike.
  out["testScene"] = {
      {"clicks", c->clicks},
      {"label", c->counter->text},
      {"fontsLoaded", c->fontsLoaded},
      {"feather", {{"x", round3(p.x)}, {"y", round3(p.y)}, {"scale", round3(c->feather->LocalScale().x)}}},
      {"dragging", c->drag->IsDragging()},
      {"drops", c->drag->Drops()},
      {"slider", round3(c->slider->Value())},
  };
}

}  // namespace app
