/*
 * Builds the loading screen in code: a canvas, a plain background, a title and a row of dark
 * birds, and returns pointers to the parts the caller goes on to use. The birds share one sprite,
 * rasterised here from simple shapes as a white mask, so each image's colour can tint its own bird
 * separately.
 */
#include "game/ui/LoadingScreen.h"

#include <algorithm>
#include <cmath>

#include "engine/Engine.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/RectTransform.h"
#include "game/localization/LabelLocalization.h"

namespace game {
namespace {

// A round little bird in profile, white so that the image colour tints it. A stand-in
// until the asset generator draws the loading birds.
std::shared_ptr<engine::Sprite> BirdSilhouette() {
  constexpr int kSize = 128;
  engine::PixelImage img(kSize, kSize);
  const auto inside = [](float x, float y) {
    const float bx = (x - 60) / 44, by = (y - 74) / 36;  // body
    const float hx = (x - 86) / 24, hy = (y - 44) / 24;  // head
    // The beak is a wedge: its half-height is 0.35 of the distance to the tip, about 6.3 pixels at
    // x = 104 and shrinking to 0 at x = 122.
    const bool beak = x > 104 && x < 122 && std::fabs(y - 46) < (122 - x) * 0.35f;
    const bool tail = x > 8 && x < 30 && y > 60 && y < 78 && (y - 60) > (30 - x) * 0.3f;
    // The eye is tested before the other shapes because it lies inside the head: it has to cut a
    // hole there.
    const bool eye = std::hypot(x - 92, y - 40) < 4.5f;
    if (eye) return 0.0f;
    return (bx * bx + by * by <= 1 || hx * hx + hy * hy <= 1 || beak || tail) ? 1.0f : 0.0f;
  };
  for (int y = 0; y < kSize; ++y) {
    for (int x = 0; x < kSize; ++x) {
      // 2 x 2 samples per pixel for a soft edge.
      float a = 0;
      // Each of the four samples adds a quarter, so a pixel with three of them inside gets 0.75,
      // stored as alpha 191.
      for (float sy : {0.25f, 0.75f})
        for (float sx : {0.25f, 0.75f}) a += inside(float(x) + sx, float(y) + sy) * 0.25f;
      uint8_t* p = img.At(x, y);
      p[0] = p[1] = p[2] = 255;
      p[3] = static_cast<uint8_t>(std::lround(a * 255));
    }
  }
  auto sprite = std::make_shared<engine::Sprite>();
  sprite->name = "LoadingBird";
  sprite->texture = engine::RenderSystem::Current()->Backend().CreateTexture(img);
  sprite->rect = {0, 0, float(kSize), float(kSize)};
  return sprite;
}

engine::SceneObject* UiChild(engine::SceneObject& parent, const char* name, engine::Vec2 anchor, engine::Vec2 pos,
                             engine::Vec2 size) {
  engine::SceneObject* o = parent.CreateChild(name);
  o->AddComponent<engine::RectTransform>()->Place(anchor, pos, size);
  return o;
}

}  // namespace

LoadingScreenParts BuildLoadingScreen(engine::Scene& scene) {
  LoadingScreenParts parts;
  engine::SceneObject* root = parts.root = scene.CreateRoot("Loading");
  root->AddComponent<engine::RectTransform>()->Stretch();
  auto* canvas = parts.canvas = root->AddComponent<engine::Canvas>();
  canvas->sortOrder = 1000;  // over everything while it shows

  engine::SceneObject* background = UiChild(*root, "Background", {0.5f, 0.5f}, {}, {});
  background->GetComponent<engine::RectTransform>()->Stretch();
  background->AddComponent<engine::Image>()->color = engine::Color::Rgba8(122, 196, 236);

  engine::SceneObject* title = UiChild(*root, "TextTitle", {0.5f, 0.5f}, {0, 260}, {1000, 180});
  auto* label = title->AddComponent<engine::Label>();
  label->style.size = 110;
  label->color = engine::Color::White();
  parts.title = title;

  const auto bird = BirdSilhouette();
  constexpr float kStep = 118;
  for (int i = 0; i < kLoadingBirdSteps; ++i) {
    // Offsets are centred on 0 for odd and even counts alike: three birds would stand at -118, 0
    // and 118. The step leaves a gap of 14 between pictures 104 wide.
    const float x = (float(i) - (kLoadingBirdSteps - 1) * 0.5f) * kStep;
    engine::SceneObject* o = UiChild(*root, "ImageBirdStep", {0.5f, 0.5f}, {x, -40}, {104, 104});
    auto* image = o->AddComponent<engine::Image>();
    image->sprite = bird;
    image->color = engine::Color::Rgba8(60, 92, 130);  // dark until the bar reaches it
    parts.birdSteps.push_back(image);
  }
  return parts;
}

}  // namespace game
