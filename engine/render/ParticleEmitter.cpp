/*
 * Simulates one emitter's particles and hands them to the render context as quads. Living
 * particles fill the front of particles_, indices 0 to alive_ - 1, and Spawn, Advance and
 * DrawParticles all rely on that packing. emitting_ says that new particles are born, playing_
 * that Advance still has work to do, so playing_ outlasts emitting_ until the last particle dies.
 */
#include "engine/render/ParticleEmitter.h"

#include <algorithm>
#include <cmath>

#include "engine/scene/SceneObject.h"

namespace engine {

void ParticleEmitter::OnEnable() {
  Renderer::OnEnable();
  if (AnimationStage* stage = AnimationStage::Current()) stage->Add(*this);
  if (playOnEnable) Play();
}

void ParticleEmitter::OnDisable() {
  Renderer::OnDisable();
  if (AnimationStage* stage = AnimationStage::Current()) stage->Remove(*this);
  // Disabling drops the living particles at once and does not call onStopped.
  playing_ = emitting_ = false;
  alive_ = 0;
}

void ParticleEmitter::Play() {
  // A changed maxParticles takes effect here, at the next Play; zero or less still gives one slot.
  if (particles_.size() != size_t(settings.maxParticles))
    particles_.assign(size_t(std::max(1, settings.maxParticles)), {});
  random_.Seed(static_cast<uint64_t>(Object().InstanceId()) * 7919u + 17u);
  alive_ = 0;
  elapsed_ = 0;
  owed_ = 0;
  playing_ = emitting_ = true;
  // Thinned, a burst keeps at least one particle: the effect still says where it was.
  const int burst = settings.burst > 0 ? std::max(1, int(std::ceil(float(settings.burst) * density_))) : 0;
  for (int i = 0; i < burst; ++i) Spawn(random_);
}

void ParticleEmitter::Stop() { emitting_ = false; }

void ParticleEmitter::Spawn(Random& r) {
  if (alive_ >= static_cast<int>(particles_.size())) return;
  const Vec2 origin = localSpace ? Vec2{} : Object().Position().XY();
  // The square root spreads births evenly over the circle's area; a plain uniform distance would
  // crowd the centre.
  const float a = r.Range(0.0f, 6.2831853f), d = settings.radius * std::sqrt(r.Range(0.0f, 1.0f));
  const float angle = (settings.direction + r.Range(-settings.spread * 0.5f, settings.spread * 0.5f)) * kDegToRad;
  const float speed = r.Range(settings.speedMin, settings.speedMax);
  particles_[size_t(alive_++)] = {origin + Vec2{std::cos(a) * d, std::sin(a) * d},
                                  {std::cos(angle) * speed, std::sin(angle) * speed},
                                  0,
                                  r.Range(settings.lifetimeMin, settings.lifetimeMax),
                                  r.Range(settings.sizeMin, settings.sizeMax)};
}

void ParticleEmitter::Advance(float dt, float) {
  if (!playing_) return;
  elapsed_ += dt;
  if (emitting_) {
    if (!settings.loop && elapsed_ >= settings.duration) {
      emitting_ = false;
    } else {
      // owed_ carries the fraction of a birth between steps: rate 20 at density 1 and dt 0.016
      // owes 0.32 a step, so the fourth step reaches 1.28, spawns one and keeps 0.28.
      owed_ += settings.rate * density_ * dt;
      while (owed_ >= 1) {
        Spawn(random_);
        owed_ -= 1;
      }
    }
  }
  for (int i = 0; i < alive_;) {
    Particle& p = particles_[size_t(i)];
    p.age += dt;
    if (p.age >= p.life) {
      // The last living particle fills the gap, and i stays put so that this one is aged in the
      // same step.
      p = particles_[size_t(--alive_)];
      continue;
    }
    p.velocity = p.velocity + settings.gravity * dt;
    p.position = p.position + p.velocity * dt;
    ++i;
  }
  if (!emitting_ && alive_ == 0) {
    // Cleared before the callback, so an onStopped that calls Play starts a run that stays
    // playing.
    playing_ = false;
    if (onStopped) onStopped();
  }
}

void ParticleEmitter::Draw(RenderContext& ctx) {
  if (!drawInWorld) return;
  DrawParticles(ctx, localSpace ? ctx.worldToScreen * Object().WorldMatrix() : ctx.worldToScreen);
}

void ParticleEmitter::DrawParticles(RenderContext& ctx, const Affine2D& toScreen, Color tint) const {
  for (int i = 0; i < alive_; ++i) {
    const Particle& p = particles_[size_t(i)];
    const float t = p.life > 0 ? p.age / p.life : 1;
    const float half = p.size * Lerp(1.0f, settings.endSizeFactor, t) * 0.5f;
    const Color c = Lerp(settings.startColor, settings.endColor, t) * tint;
    const Vec2 corners[4] = {
        toScreen.Apply(p.position + Vec2{-half, -half}), toScreen.Apply(p.position + Vec2{half, -half}),
        toScreen.Apply(p.position + Vec2{half, half}), toScreen.Apply(p.position + Vec2{-half, half})};
    if (sprite)
      ctx.Quad(sprite->texture.get(), corners, sprite->rect, c);
    else
      ctx.Quad(&ctx.White(), corners, {0, 0, 4, 4}, c);
  }
}

}  // namespace engine
