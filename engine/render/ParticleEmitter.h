#pragma once
// A small particle system: particles are born at the object (within a circle), move with
// a start speed in a cone, fall with gravity, and fade and shrink over their lifetime.
// It reports when it stops: after Stop, or at the end of a non-looping run, once the last
// particle has died. Capacity is fixed when it first plays.
#include <functional>
#include <memory>
#include <vector>

#include "engine/anim/AnimationStage.h"
#include "engine/core/Random.h"
#include "engine/render/Renderer.h"

namespace engine {

struct ParticleSettings {
  float duration = 1;
  bool loop = false;
  float rate = 20;  // particles per second while emitting
  int burst = 0;    // particles born at once when it starts
  float lifetimeMin = 0.5f, lifetimeMax = 1;
  float speedMin = 1, speedMax = 2;
  float sizeMin = 0.1f, sizeMax = 0.2f;
  float endSizeFactor = 0.2f;
  float direction = 90;  // degrees
  float spread = 360;    // cone width in degrees
  float radius = 0;      // birth circle
  Vec2 gravity{0, -2};
  Color startColor = Color::White();
  Color endColor{1, 1, 1, 0};
  int maxParticles = 64;
};

class ParticleEmitter : public Renderer, public IAnimated {
 public:
  ParticleSettings settings;
  std::shared_ptr<const Sprite> sprite;  // null: soft squares
  bool playOnEnable = true;
  // Particles born in the object's own space and drawn through its transform, so they
  // move with it (an effect on a popup's panel), rather than in the world where they
  // were born.
  bool localSpace = false;
  // False: the world pass leaves it out, because a canvas draws it (UiParticles).
  bool drawInWorld = true;
  std::function<void()> onStopped;

  // The share of the particles every emitter gives birth to (1: all; fewer for a player
  // who asks for calmer effects). Bursts and rates alike; set by the game's settings.
  static float Density() { return density_; }
  static void SetDensity(float density) { density_ = density < 0 ? 0 : density > 1 ? 1 : density; }

  void Play();
  // Emission stops; the living particles finish their lives.
  void Stop();
  bool IsPlaying() const { return playing_; }
  int AliveCount() const { return alive_; }

  void Advance(float deltaTime, float unscaledDeltaTime) override;
  void Draw(RenderContext& ctx) override;
  // The living particles; toScreen maps the space they live in to screen pixels, tint
  // multiplies their colour.
  void DrawParticles(RenderContext& ctx, const Affine2D& toScreen, Color tint = Color::White()) const;

 protected:
  void OnEnable() override;
  void OnDisable() override;

 private:
  struct Particle {
    Vec2 position, velocity;
    float age, life, size;
  };
  void Spawn(Random& random);

  static inline float density_ = 1;
  std::vector<Particle> particles_;
  int alive_ = 0;
  bool playing_ = false;
  bool emitting_ = false;
  float elapsed_ = 0;
  float owed_ = 0;
  Random random_{0xC0FFEE};
};

}  // namespace engine
