/*
 * Builds a bird's look as one object with a still renderer, an animator and four child renderers,
 * and fills it later for a named bird. Dress shows either the full set of layers or one still
 * picture, never a mix, and then starts the idle clip.
 */
#include "game/ui/BirdAnimateLook.h"

#include "engine/anim/Animator.h"
#include "engine/render/SortingLayers.h"
#include "engine/render/SpriteRenderer.h"
#include "game/resources/AtlasStation.h"
#include "game/resources/ClipLibrary.h"
#include "game/ui/StandInArt.h"

namespace game {

void BirdAnimateLook::Dress(const std::string& asset) {
  static constexpr const char* kSuffix[4] = {"_Back", "_Wing", "_Front", "_Lid"};
  AtlasStation& atlases = AtlasStation::Instance();
  bool layered = true;
  std::array<std::shared_ptr<const engine::Sprite>, 4> layers;
  // The search stops at the first missing layer, so a bird with three of its four pictures shows
  // none of them and falls back to the still one.
  for (size_t i = 0; i < layers.size() && layered; ++i) {
    layers[i] = atlases.CachedSprite(eBundle::BirdAnimate, asset + kSuffix[i]);
    layered = layers[i] != nullptr;
  }
  for (size_t i = 0; i < parts.size(); ++i)
    if (parts[i]) parts[i]->sprite = layered ? layers[i] : nullptr;
  if (still) {
    still->sprite = nullptr;
    if (!layered) {
      still->sprite = atlases.CachedSprite(eBundle::BirdSpriteAtlas, asset);
      if (!still->sprite) still->sprite = StandInBird(256, engine::Color::Rgba8(120, 170, 230));
    }
  }
  if (animator && animator->controller) animator->Play("Idle");
}

std::unique_ptr<engine::SceneObject> BuildBirdAnimateLook() {
  auto root = std::make_unique<engine::SceneObject>("BirdAnimate");
  const int birdLayer = engine::SortingLayers::Order("Bird");
  auto* look = root->AddComponent<BirdAnimateLook>();
  look->still = root->AddComponent<engine::SpriteRenderer>();
  look->still->sortingLayer = birdLayer;
  // The clip breathes the whole look, beats the wing and blinks (paths Wing and Lid).
  look->animator = root->AddComponent<engine::Animator>();
  look->animator->controller = ClipLibrary::Instance().Clips(eBundle::BirdAnimate, "BirdLook");
  // The order must match kSuffix, since Dress fills parts by index; the clip finds Wing and Lid by
  // these names.
  const char* names[4] = {"Back", "Wing", "Front", "Lid"};
  for (int i = 0; i < 4; ++i) {
    auto* part = root->CreateChild(names[i])->AddComponent<engine::SpriteRenderer>();
    part->sortingLayer = birdLayer;
    // Orders 1 to 4 put the wing over the back, the front over the wing and the lid on top.
    part->orderInLayer = i + 1;
    look->parts[size_t(i)] = part;
  }
  look->parts[3]->Object().SetActive(false);
  return root;
}

}  // namespace game
