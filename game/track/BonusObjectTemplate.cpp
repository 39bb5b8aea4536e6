// The "BonusObject" template: the root travels the loop and hears taps, the picture
// stays upright, the sparkles trail behind it while it is out.
#include "engine/physics/BoxCollider2D.h"
#include "engine/render/ParticleEmitter.h"
#include "engine/render/SortingLayers.h"
#include "engine/render/SpriteRenderer.h"
#include "game/track/BonusObject.h"
#include "game/ui/GamePictures.h"
#include "game/ui/StandInArt.h"

namespace game {

namespace {

// The picture is drawn at 200 pixels; on the track (at the object's scale of 1.3) it shows
// some 160 pixels across at the reference resolution, about twice a young bird.
constexpr float kLookScale = 0.6f;
// The tap area in the object's own units: a little larger than the picture, and at 1.3
// well over a fingertip (1.4 world units).
constexpr float kTapSide = 1.3f;

// Golden twinkles born round the object and left in the world behind it.
engine::ParticleSettings Sparkles() {
  engine::ParticleSettings s;
  s.loop = true, s.duration = 1, s.rate = 9, s.burst = 3;
  s.lifetimeMin = 0.45f, s.lifetimeMax = 0.8f;
  s.speedMin = 0.15f, s.speedMax = 0.5f;
  s.sizeMin = 0.3f, s.sizeMax = 0.5f, s.endSizeFactor = 0.2f;
  s.radius = 0.7f, s.gravity = {0, 0};
  s.startColor = engine::Color::Rgba8(255, 236, 140);
  s.endColor = engine::Color::Rgba8(255, 210, 80, 0);
  s.maxParticles = 16;
  return s;
}

}  // namespace

std::unique_ptr<engine::SceneObject> BuildBonusObjectTemplate() {
  const int runnerLayer = engine::SortingLayers::Order("Runner");
  auto root = std::make_unique<engine::SceneObject>("BonusObject");
  auto* look = root->CreateChild("Look")->AddComponent<engine::SpriteRenderer>();
  look->sprite = Prop("BonusObject", [] {
    return StandInDisc(200, engine::Color::Rgba8(255, 201, 60), engine::Color::Rgba8(43, 36, 48), 10);
  });
  // Above the runners (order 0) and their trails whatever the depth: the snap at a
  // segment's end puts the object back at z = 0 for a frame.
  look->sortingLayer = runnerLayer;
  look->orderInLayer = 1;
  look->Object().SetLocalScale({kLookScale, kLookScale, kLookScale});

  engine::SceneObject* sparkleObject = root->CreateChild("ParticleGroup");
  auto* sparkles = sparkleObject->AddComponent<engine::ParticleEmitter>();
  sparkles->settings = Sparkles();
  sparkles->sprite = Prop("Sparkle", [] { return StandInDisc(48, engine::Color::White(), engine::Color::White(), 0); });
  sparkles->sortingLayer = runnerLayer;
  sparkles->orderInLayer = 2;
  sparkleObject->SetActive(false);  // shown while the object is out

  auto* tapArea = root->AddComponent<engine::BoxCollider2D>();
  tapArea->pointerOnly = true;  // heard by taps, never in a trigger pair with the goal
  tapArea->size = {kTapSide, kTapSide};

  auto* bonus = root->AddComponent<BonusObject>();
  bonus->look = look;
  bonus->particleGroup = sparkleObject;
  return root;
}

}  // namespace game
