/*
 * Supplies the behaviour and the pictures of the engine test scene. DraggableFeather turns pointer
 * events into movement, scale tweens and a puff on release, while TestSceneController loads fonts
 * in a coroutine and ties the slider to the feather's scale. The sprite makers compute their
 * images pixel by pixel and upload them through the current render backend, so the render system
 * must exist before they are called. The controller's pointers have to be set by the scene builder
 * before Start runs.
 */
#include "app/testscene/TestSceneParts.h"

#include <algorithm>
#include <cmath>

#include "engine/Engine.h"
#include "engine/scene/Ref.h"
#include "engine/ui/Label.h"
#include "engine/ui/Slider.h"

namespace app {

// --- DraggableFeather --------------------------------------------------------------------

void DraggableFeather::OnPointerDown(engine::PointerEventData& e) {
  // Remembers where the feather was grabbed, so OnDrag does not make its centre jump to the
  // pointer.
  offset_ = Object().Position() - e.worldPosition;
  engine::Engine::Current()->tweens.Kill(Object());
  const engine::Vec3 s = Object().LocalScale();
  // The target is relative to the current scale, which the slider may have changed: from 1.2 it
  // grows to 1.38.
  engine::Engine::Current()->tweens.Scale(Object(), s * 1.15f, 0.12f).SetEase(engine::Ease::OutBack);
}

void DraggableFeather::OnPointerUp(engine::PointerEventData&) {
  engine::Engine& e = *engine::Engine::Current();
  const engine::Vec3 s = Object().LocalScale();
  e.tweens.Scale(Object(), s * (1 / 1.15f), 0.15f).SetEase(engine::Ease::OutQuad);
}

void DraggableFeather::OnBeginDrag(engine::PointerEventData&) { dragging_ = true; }

void DraggableFeather::OnDrag(engine::PointerEventData& e) {
  const engine::Vec3 p = e.worldPosition + offset_;
  // Keeps the feather's own z, so dragging cannot change its depth.
  Object().SetPosition({p.x, p.y, Object().Position().z});
}

void DraggableFeather::OnEndDrag(engine::PointerEventData&) {
  dragging_ = false;
  ++drops_;
  if (puff) {
    // The emitter is a separate root object and does not follow the feather, so it is moved to the
    // drop point before it plays.
    puff->Object().SetPosition(Object().Position());
    puff->Play();
  }
}

// --- TestSceneController -----------------------------------------------------------------

namespace {

// Takes a Ref and not a pointer because the controller may be destroyed while a load is awaited.
// It is resolved after the last await, and nothing of the scene is touched before that.
engine::Async<void> LoadFonts(engine::Ref<TestSceneController> ref) {
  engine::Engine& e = *engine::Engine::Current();
  auto latin = co_await e.assets.LoadFont("EngineTest/EngineLatin.ttf");
  auto cjk = co_await e.assets.LoadFont("EngineTest/EngineCJK.ttc", 0);
  TestSceneController* scene = ref.Get();
  if (!scene) co_return;
  for (engine::Label* l : {scene->title, scene->counter, scene->buttonText}) l->style.font = latin;
  scene->cjk->style.font = cjk;
  // Set last, so a scenario that waits for this flag finds the fonts already assigned.
  scene->fontsLoaded = true;
}

}  // namespace

void TestSceneController::Start() {
  engine::Engine& e = *engine::Engine::Current();
  // The controller owns the routine: it stops when the controller goes.
  loading_ = e.scheduler.Start(LoadFonts(engine::Ref(*this)));
  if (slider) {
    slider->onValueChanged = [this](float v) {
      if (feather) feather->SetLocalScale({v, v, 1});
    };
    // The handler is installed first; 1 lies within the 0.5 to 1.8 range given by BuildUi.
    slider->SetValue(1, false);
  }
}

// --- Pictures ----------------------------------------------------------------------------

namespace {

uint8_t ToByte(float v) { return static_cast<uint8_t>(std::lround(std::clamp(v, 0.0f, 1.0f) * 255)); }

void Put(engine::PixelImage& img, int x, int y, engine::Color c) {
  uint8_t* p = img.At(x, y);
  p[0] = ToByte(c.r), p[1] = ToByte(c.g), p[2] = ToByte(c.b), p[3] = ToByte(c.a);
}

// The sprite covers the whole image, and the one border width, in pixels, applies to its four
// sides.
std::shared_ptr<engine::Sprite> ToSprite(const engine::PixelImage& img, const char* name, float border) {
  auto sprite = std::make_shared<engine::Sprite>();
  sprite->name = name;
  sprite->texture = engine::RenderSystem::Current()->Backend().CreateTexture(img);
  sprite->rect = {0, 0, float(img.width), float(img.height)};
  for (float& b : sprite->border) b = border;
  return sprite;
}

}  // namespace

std::shared_ptr<engine::Sprite> MakeFeatherSprite() {
  constexpr int kSize = 256;
  engine::PixelImage img(kSize, kSize);
  const float angle = 28 * engine::kDegToRad, cs = std::cos(angle), sn = std::sin(angle);
  for (int y = 0; y < kSize; ++y) {
    for (int x = 0; x < kSize; ++x) {
      // Image rows run downwards, so y is flipped to make dy point up from the centre at 128.
      const float dx = float(x) - 128, dy = 128 - float(y);
      const float u = dx * cs + dy * sn, v = -dx * sn + dy * cs;  // feather axis along v
      // A vane that is wider near the top, narrowing to the quill.
      const float halfWidth = 46 * std::sqrt(std::max(0.0f, 1 - (v - 20) * (v - 20) / (100.0f * 100.0f)));
      // The vane is an ellipse centred at v = 20: half-width 46 there, 36.8 at v = 80, and 0 at
      // -80 and 120. This is the distance left to its side, positive inside.
      const float edge = halfWidth - std::fabs(u);
      const float inside = v > -80 && v < 120 ? edge : -1;
      engine::Color c{0, 0, 0, 0};
      if (inside > 0) {
        const float t = (v + 80) / 200;
        c = engine::Lerp(engine::Color{0.16f, 0.55f, 0.86f, 1}, engine::Color{0.30f, 0.85f, 0.75f, 1}, t);
        // Soft shading on one side, notches every few pixels for barbs.
        c = engine::Lerp(c, engine::Color{1, 1, 1, 1}, std::max(0.0f, -u / 120));
        // Lines repeat every 22 units and are 1.6 thick. The |u| term makes them slope towards the
        // quill on both sides, and adding 200 keeps the fmod operand positive.
        if (std::fmod(v + 200 + std::fabs(u) * 0.6f, 22.0f) < 1.6f) c = engine::Lerp(c, {0.1f, 0.3f, 0.5f, 1}, 0.5f);
        if (inside < 5) c = {0.12f, 0.16f, 0.28f, 1};  // dark outline
        // Softens the rim: a pixel 0.4 inside gets alpha 0.4, and from 1 inwards it is opaque.
        c.a = std::min(1.0f, inside);
      }
      // Drawn over the vane, and below it down to v = -118, so the shaft sticks out at the bottom.
      const bool quill = std::fabs(u) < 3.2f && v > -118 && v < 110;
      if (quill)
        c = std::fabs(u) < 1.6f ? engine::Color{0.98f, 0.96f, 0.88f, 1} : engine::Color{0.12f, 0.16f, 0.28f, 1};
      Put(img, x, y, c);
    }
  }
  return ToSprite(img, "Feather", 0);
}

std::shared_ptr<engine::Sprite> MakePanelSprite() {
  constexpr int kSize = 64;
  constexpr float kRadius = 22, kBorder = 3;
  engine::PixelImage img(kSize, kSize);
  for (int y = 0; y < kSize; ++y) {
    for (int x = 0; x < kSize; ++x) {
      // Clamping to 22..42 gives the nearest point of an inner square, and the distance to it
      // forms the rounded corners. Pixel (0, 0) is about 30.4 away and transparent; (0, 32) is
      // 21.5 away and falls in the dark border.
      const float cx = std::clamp(float(x) + 0.5f, kRadius, kSize - kRadius);
      const float cy = std::clamp(float(y) + 0.5f, kRadius, kSize - kRadius);
      const float d = std::hypot(float(x) + 0.5f - cx, float(y) + 0.5f - cy);
      const float alpha = std::clamp(kRadius - d + 0.5f, 0.0f, 1.0f);
      const float shade = 1 - 0.12f * float(y) / kSize;
      engine::Color c =
          d > kRadius - kBorder ? engine::Color{0.12f, 0.16f, 0.28f, alpha} : engine::Color{shade, shade, shade, alpha};
      Put(img, x, y, c);
    }
  }
  // The slice border of 26 exceeds the corner radius of 22, so the curves stay out of the
  // stretched middle.
  return ToSprite(img, "Panel", 26);
}

}  // namespace app
