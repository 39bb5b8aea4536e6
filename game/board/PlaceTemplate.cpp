/*
 * Assembles the object that board places are cloned from: a slot picture, a hit area, the Place
 * component and a hidden level badge. Slot draws a look pixel by pixel, and BuildPlaceTemplate
 * wires the parts into Place's fields. Sprites are cached through weak pointers, so templates
 * share them while someone still holds them, and they are made again after the last holder lets
 * go.
 */
#include "game/board/PlaceTemplate.h"

#include <algorithm>
#include <cmath>

#include "engine/physics/BoxCollider2D.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/SortingLayers.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/TextRenderer.h"
#include "game/board/Place.h"
#include "game/ui/GamePictures.h"
#include "game/ui/StandInArt.h"

namespace game {
namespace {

// A rounded square with a soft rim, 220 pixels (2.2 units) across.
std::shared_ptr<engine::Sprite> Slot(engine::Color fill, engine::Color rim) {
  constexpr int kSize = 220;
  constexpr float kRadius = 40, kRim = 10;
  engine::PixelImage img(kSize, kSize);
  for (int y = 0; y < kSize; ++y)
    for (int x = 0; x < kSize; ++x) {
      // The nearest point of the inner square, inset by the radius. Its distance d is 0 in the
      // middle, grows straight towards the sides and follows an arc at the corners.
      const float cx = std::clamp(float(x) + 0.5f, kRadius, kSize - kRadius);
      const float cy = std::clamp(float(y) + 0.5f, kRadius, kSize - kRadius);
      const float d = std::hypot(float(x) + 0.5f - cx, float(y) + 0.5f - cy);
      // Fades over the last pixel. Halfway up the left side, the pixel at x = 0 has d = 39.5 and
      // alpha 0.5; at x = 5, d = 34.5 gives solid rim; at x = 15, d = 24.5 gives fill.
      const float alpha = std::clamp(kRadius - d, 0.0f, 1.0f);
      const engine::Color c = d > kRadius - kRim ? rim : fill;
      uint8_t* p = img.At(x, y);
      p[0] = uint8_t(c.r * 255), p[1] = uint8_t(c.g * 255), p[2] = uint8_t(c.b * 255),
      p[3] = uint8_t(alpha * c.a * 255);
    }
  auto s = std::make_shared<engine::Sprite>();
  s->texture = engine::RenderSystem::Current()->Backend().CreateTexture(img);
  s->rect = {0, 0, float(kSize), float(kSize)};
  return s;
}

}  // namespace

std::unique_ptr<engine::SceneObject> BuildPlaceTemplate() {
  // The looks are made once and shared by every place.
  static std::weak_ptr<const engine::Sprite> shared[3];
  // Strong references keep the sprites alive until the Place component holds them; the static
  // array alone would not.
  std::shared_ptr<const engine::Sprite> looks[3];
  const engine::Color fills[3] = {engine::Color::Rgba8(255, 255, 255, 110), engine::Color::Rgba8(255, 236, 120, 190),
                                  engine::Color::Rgba8(140, 240, 120, 210)};
  const char* names[3] = {"PlaceNormal", "PlaceSame", "PlaceTarget"};
  for (int i = 0; i < 3; ++i) {
    looks[i] = shared[i].lock();
    if (!looks[i]) {
      // The drawing function captures i and fills by reference, so it must run before this pass of
      // the loop ends.
      looks[i] = Prop(names[i], [&] { return Slot(fills[i], engine::Color::Rgba8(255, 255, 255, 200)); });
      shared[i] = looks[i];
    }
  }
  auto root = std::make_unique<engine::SceneObject>("Place");
  auto* picture = root->AddComponent<engine::SpriteRenderer>();
  picture->sprite = looks[0];
  picture->sortingLayer = engine::SortingLayers::Order("Place");
  auto* hit = root->AddComponent<engine::BoxCollider2D>();
  // Matches the 2.2 units of the drawn slot, so a place is touched where it is seen.
  hit->size = {2.2f, 2.2f};
  hit->isTrigger = false;
  auto* place = root->AddComponent<Place>();
  place->picture = picture;
  for (int i = 0; i < 3; ++i) place->looks[size_t(i)] = looks[i];
  place->hitArea = hit;
  engine::SceneObject* badge = root->CreateChild("LevelBadge");
  // The slot reaches 1.1 units from its centre, so the badge centre lies 0.3 inside the left and
  // bottom edges.
  badge->SetLocalPosition({-0.8f, -0.8f, 0});
  badge->SetActive(false);
  place->levelBadge = badge;
  place->badgeBackground = badge->AddComponent<engine::SpriteRenderer>();
  place->badgeBackground->sortingLayer = engine::SortingLayers::Order("Place");
  // Disc and number share the slot's sorting layer; orders 1 and 2 keep the number above the disc.
  place->badgeBackground->orderInLayer = 1;
  static std::weak_ptr<const engine::Sprite> badgeDisc;
  std::shared_ptr<const engine::Sprite> disc = badgeDisc.lock();
  // The assignment runs from right to left: disc takes ownership first and the weak cache then
  // refers to it. Storing the new sprite only in the cache would lose it at once.
  if (!disc)
    badgeDisc = disc =
        Prop("LevelBadge", [] { return StandInDisc(64, engine::Color::White(), engine::Color::Rgba8(31, 41, 72), 6); });
  place->badgeBackground->sprite = disc;
  place->badgeText = badge->AddComponent<engine::TextRenderer>();
  place->badgeText->style.size = 36;
  place->badgeText->style.color = engine::Color::Rgba8(31, 41, 72);
  place->badgeText->sortingLayer = engine::SortingLayers::Order("Place");
  place->badgeText->orderInLayer = 2;
  // The caller owns the whole tree; the pointers stored in Place refer to parts of it.
  return root;
}

}  // namespace game
