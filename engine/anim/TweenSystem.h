#pragma once
// Tweens: move, local move, scale, shake, fade and value tweens with eases or curves,
// delays, update and completion callbacks, and killing by target. A tween holds a checked
// reference to its object, so a destroyed or re-pooled object ends the tween quietly.
// Slots are reused: running tweens allocate nothing per frame.
#include <cstdint>
#include <deque>
#include <functional>
#include <memory>
#include <vector>
#include "engine/core/CurrentInstance.h"

#include "engine/anim/AnimationCurve.h"
#include "engine/anim/Ease.h"
#include "engine/core/Random.h"
#include "engine/scene/SceneObject.h"

namespace engine {

class TweenSystem;

// A handle to configure a tween right after making it; stale handles do nothing.
class Tween {
 public:
  Tween() = default;
  Tween(TweenSystem* system, uint32_t slot, uint32_t generation)
      : system_(system), slot_(slot), generation_(generation) {}

  Tween& SetEase(Ease ease);
  Tween& SetCurve(std::shared_ptr<const AnimationCurve> curve);
  Tween& SetDelay(float seconds);
  Tween& SetUnscaled(bool unscaled = true);
  Tween& OnUpdate(std::function<void()> action);
  Tween& OnComplete(std::function<void()> action);
  void Kill(bool complete = false);
  bool IsActive() const;

 private:
  friend class TweenSystem;
  TweenSystem* system_ = nullptr;
  uint32_t slot_ = 0;
  uint32_t generation_ = 0;
};

class TweenSystem : public CurrentInstance<TweenSystem> {
 public:
  explicit TweenSystem(Random& random);

  Tween Move(SceneObject& target, Vec3 worldEnd, float duration);
  Tween LocalMove(SceneObject& target, Vec3 localEnd, float duration);
  Tween Scale(SceneObject& target, Vec3 end, float duration);
  // Shakes the local position around where it started and returns there at the end.
  // vibrato: direction changes per second; randomness: degrees of spread (0 … 180).
  Tween Shake(SceneObject& target, float duration, Vec3 strength, int vibrato = 10, float randomness = 90,
              bool fadeOut = true);
  // Tints the alpha of the object's colour target (a sprite, a UI graphic, a text).
  Tween Fade(SceneObject& target, float endAlpha, float duration);
  // Calls onValue with the eased value every frame; ties to target when one is given.
  Tween Value(float from, float to, float duration, std::function<void(float)> onValue, SceneObject* target = nullptr);

  // Ends the tweens of that object (the object itself, not its children); with complete
  // they jump to their end and run their completion first.
  int Kill(const SceneObject& target, bool complete = false);
  void KillAll();
  size_t ActiveCount() const { return active_; }

  void Update(float deltaTime, float unscaledDeltaTime);

 private:
  friend class Tween;
  enum class Kind : uint8_t { Move, LocalMove, Scale, Shake, Fade, Value };
  struct Slot {
    Kind kind;
    bool inUse = false, started = false, unscaled = false, fadeOut = true;
    uint32_t generation = 0;
    ObjectRef target;
    bool hasTarget = false;
    Vec3 from, to;  // positions, scales; Fade and Value use x
    float duration = 0, elapsed = 0, delay = 0;
    Ease ease = Ease::OutQuad;
    std::shared_ptr<const AnimationCurve> curve;
    std::function<void()> onUpdate, onComplete;
    std::function<void(float)> onValue;
    // Shake state.
    int vibrato = 10;
    float randomness = 90;
    int segment = -1;
    Vec3 shakeFrom, shakeTo;
    float direction = 0;
  };

  Tween Make(Kind kind, SceneObject* target, float duration);
  Slot* Get(const Tween& t);
  void Begin(Slot& s, SceneObject* target);
  void Apply(Slot& s, SceneObject* target, float progress);
  void Finish(uint32_t index, bool runCompletion);
  Vec3 ShakeOffset(Slot& s, float progress);

  Random& random_;
  std::deque<Slot> slots_;  // a deque: callbacks may add tweens while a slot runs
  std::vector<uint32_t> free_;
  size_t active_ = 0;
};

}  // namespace engine
