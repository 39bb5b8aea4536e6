/*
 * Holds a table of particle effects and registers one template factory per row, under the particle
 * bundle's key for the row's name. The play calls work from the name alone: each starts a
 * coroutine that awaits an object of that name from the pool, places it and starts its emitter.
 * World effects are set by position, while canvas effects become children of a UI element and are
 * placed in its space. An emitter is started last, once its object stands where the effect should
 * appear.
 */
#include "game/ui/ParticleTemplates.h"

#include "engine/render/ParticleEmitter.h"
#include "engine/render/SortingLayers.h"
#include "engine/scene/Ref.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiParticles.h"
#include "game/resources/PoolSystem.h"
#include "game/resources/ResourceStation.h"
#include "game/ui/GamePictures.h"
#include "game/ui/StandInArt.h"

namespace game {

namespace {

struct Effect {
  const char* name;
  const char* sprite;
  engine::ParticleSettings settings;
  bool onCanvas = false;  // a popup's effect, drawn by the popup canvas over its panel
};

// A one-shot effect: the rate is 0, so every particle comes from the burst, and maxParticles
// leaves room for exactly that burst. Lifetimes spread from 60% to 100% of `life`, so 0.5 gives
// 0.3 to 0.5. The end colour differs from the start only in its alpha of 0, which makes particles
// fade without changing hue.
engine::ParticleSettings Burst(int count, float speedMin, float speedMax, float sizeMin, float sizeMax, float life,
                               engine::Color start, float gravity = 0) {
  engine::ParticleSettings s;
  s.duration = 0.1f, s.rate = 0, s.burst = count, s.lifetimeMin = life * 0.6f, s.lifetimeMax = life;
  s.speedMin = speedMin, s.speedMax = speedMax, s.sizeMin = sizeMin, s.sizeMax = sizeMax;
  s.endSizeFactor = 1.4f, s.gravity = {0, gravity}, s.startColor = start;
  s.endColor = {start.r, start.g, start.b, 0};
  s.maxParticles = count;
  return s;
}

// Stars that keep twinkling round a popup's centrepiece for as long as the popup holds them.
engine::ParticleSettings Twinkle() {
  engine::ParticleSettings s = Burst(6, 0.1f, 0.5f, 0.5f, 0.9f, 1.4f, engine::Color::Rgba8(255, 236, 140));
  // The cap has to rise above the 6 that Burst set: at a rate of 5 and lives of up to 1.4, about 7
  // emitted stars can be alive beside the burst's 6. The end factor of 0.3 makes stars shrink
  // where Burst lets them grow.
  s.loop = true, s.rate = 5, s.radius = 2.4f, s.endSizeFactor = 0.3f, s.maxParticles = 16;
  return s;
}

// The table is static, so it is built on the first call and its rows keep their addresses. The
// registered factories rely on that.
const Effect* Effects(size_t& count) {
  static const Effect effects[] = {
      {"ParticleSmoke", "Puff", Burst(10, 0.6f, 1.6f, 0.35f, 0.6f, 0.5f, engine::Color::White())},
      {"ParticleSmokeNewBird", "Puff", Burst(16, 1.0f, 2.4f, 0.4f, 0.8f, 0.7f, engine::Color::White())},
      {"ParticleCloner", "Star", Burst(12, 2.0f, 3.5f, 0.18f, 0.32f, 0.6f, engine::Color::Rgba8(255, 230, 120), -3)},
      {"ParticleRemove", "Coin", Burst(10, 2.0f, 3.5f, 0.25f, 0.35f, 0.7f, engine::Color::White(), -6)},
      {"ParticleEarn", "Coin", Burst(5, 1.0f, 2.0f, 0.2f, 0.3f, 0.5f, engine::Color::White(), -4)},
      {"ParticleBuyEffect", "Star", Burst(10, 1.5f, 3.0f, 0.15f, 0.3f, 0.5f, engine::Color::Rgba8(255, 240, 160))},
      {"ParticleShopBuy", "Star", Burst(14, 1.5f, 3.2f, 0.22f, 0.4f, 0.55f, engine::Color::Rgba8(255, 240, 160)), true},
      {"ParticleStar", "Star", Twinkle(), true},
      {"ParticleADUPgrade", "Star", Burst(20, 1.5f, 3.5f, 0.2f, 0.4f, 0.9f, engine::Color::Rgba8(140, 220, 255)), true},
  };
  count = std::size(effects);
  return effects;
}

std::unique_ptr<engine::SceneObject> Build(const Effect& effect) {
  auto root = std::make_unique<engine::SceneObject>(effect.name);
  // Anchored to the middle of the parent, which lets PlayOver write anchoredPosition as an offset
  // from the parent's centre.
  if (effect.onCanvas) root->AddComponent<engine::RectTransform>()->Place({0.5f, 0.5f}, {}, {10, 10});
  auto* emitter = root->AddComponent<engine::ParticleEmitter>();
  emitter->settings = effect.settings;
  emitter->sprite =
      Prop(effect.sprite, [] { return StandInDisc(32, engine::Color::White(), engine::Color::White(), 0); });
  emitter->sortingLayer = engine::SortingLayers::Order("Effect");
  if (effect.onCanvas) root->AddComponent<engine::UiParticles>();
  root->AddComponent<Particle>();
  return root;
}

// The name is taken by value so that the coroutine owns it across the wait; the caller's
// characters may be gone by then.
engine::Async<void> Play(std::string name, engine::Vec3 position) {
  engine::SceneObject* o = co_await PoolSystem::Instance()->GetObject(eBundle::Particle, name, nullptr);
  o->SetPosition(position);
  if (auto* emitter = o->GetComponent<engine::ParticleEmitter>()) emitter->Play();
}

// The effect is born at its own pivot: the screen point is found in the element's space
// (whose origin is the element's pivot) and made relative to the element's centre, where
// the effect is anchored.
engine::Async<void> PlayOver(std::string name, engine::Ref<engine::SceneObject> element, engine::Vec2 screen) {
  engine::SceneObject* parent = element.Get();
  if (!parent) co_return;
  engine::SceneObject* o = co_await PoolSystem::Instance()->GetObject(eBundle::Particle, name, parent);
  // The element may have been destroyed during the wait, so the Ref is asked again. If it is gone,
  // the object goes back to the pool, as nothing would play it.
  if (!(parent = element.Get())) {
    PoolSystem::Instance()->Recover(o);
    co_return;
  }
  o->SetAsLastSibling();
  o->SetLocalScale({1, 1, 1});  // taken from the pool, it kept its world scale
  const auto* frame = parent->GetComponent<engine::RectTransform>();
  auto* rt = o->GetComponent<engine::RectTransform>();
  if (frame && rt) {
    const engine::Vec2 size = frame->Size();
    // For a size of 200 by 100 and a pivot of (0, 0) the centre is (100, 50), so a local point of
    // (120, 60) becomes the offset (20, 10). With a centred pivot the correction is zero.
    const engine::Vec2 centre{(0.5f - frame->pivot.x) * size.x, (0.5f - frame->pivot.y) * size.y};
    rt->anchoredPosition = frame->ScreenToLocal(screen) - centre;
  }
  if (auto* emitter = o->GetComponent<engine::ParticleEmitter>()) emitter->Play();
}

}  // namespace

void RegisterParticleTemplates(engine::Engine& e) {
  size_t count = 0;
  const Effect* effects = Effects(count);
  for (size_t i = 0; i < count; ++i) {
    // The lambda copies this pointer to a static row, not a reference to the loop's variable, so
    // it can run long after the loop.
    const Effect* effect = &effects[i];
    e.templates.Register(ResourceStation::Key(eBundle::Particle, effect->name), [effect] { return Build(*effect); });
  }
}

void PlayParticle(const char* name, engine::Vec3 position) { (void)Play(name, position); }

void PlayParticleOver(const char* name, engine::SceneObject& element, engine::Vec2 screen) {
  (void)PlayOver(name, engine::Ref(element), screen);
}

}  // namespace game
