/*
 * Runs tweens in reusable slots. The factory methods fill a slot through Make and return a handle;
 * Update then counts down the delay, lets Begin capture the start value, has Apply write the eased
 * value and calls Finish at the end. Begin must come before the first Apply, which blends from
 * that start value. Handle and slot share a generation number that Finish raises, so a handle to
 * an ended tween no longer matches and its calls do nothing.
 */
#include "engine/anim/TweenSystem.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Assert.h"
#include "engine/core/SlotAllocator.h"
#include "engine/render/ColorTarget.h"

namespace engine {
namespace {

// Takes the first component that has a colour; without one it returns null and a fade changes
// nothing.
IColorTarget* ColorOf(SceneObject& o) {
  for (size_t i = 0; i < o.ComponentCount(); ++i)
    if (auto* c = dynamic_cast<IColorTarget*>(o.ComponentAt(i))) return c;
  return nullptr;
}
}  // namespace

// --- Tween handle ------------------------------------------------------------------------

Tween& Tween::SetEase(Ease ease) {
  // The curve is dropped because Apply prefers a curve over the ease, and the new ease would
  // otherwise have no effect.
  if (auto* s = system_ ? system_->Get(*this) : nullptr) s->ease = ease, s->curve.reset();
  return *this;
}
Tween& Tween::SetCurve(std::shared_ptr<const AnimationCurve> curve) {
  if (auto* s = system_ ? system_->Get(*this) : nullptr) s->curve = std::move(curve);
  return *this;
}
Tween& Tween::SetDelay(float seconds) {
  // A negative delay counts as none. Set on a running tween, a delay pauses it and keeps its
  // elapsed time.
  if (auto* s = system_ ? system_->Get(*this) : nullptr) s->delay = std::max(0.0f, seconds);
  return *this;
}
Tween& Tween::SetUnscaled(bool unscaled) {
  if (auto* s = system_ ? system_->Get(*this) : nullptr) s->unscaled = unscaled;
  return *this;
}
Tween& Tween::OnUpdate(std::function<void()> action) {
  if (auto* s = system_ ? system_->Get(*this) : nullptr) s->onUpdate = std::move(action);
  return *this;
}
Tween& Tween::OnComplete(std::function<void()> action) {
  if (auto* s = system_ ? system_->Get(*this) : nullptr) s->onComplete = std::move(action);
  return *this;
}
void Tween::Kill(bool complete) {
  auto* s = system_ ? system_->Get(*this) : nullptr;
  if (!s) return;
  if (complete) {
    SceneObject* target = s->hasTarget ? SceneObject::Resolve(s->target) : nullptr;
    // A tween still in its delay has not read its start value yet, and a shake ends by writing
    // exactly that value back.
    if (!s->started) system_->Begin(*s, target);
    system_->Apply(*s, target, 1);
  }
  system_->Finish(slot_, complete);
}
// A default-made handle has no system and is inactive. Other handles keep a plain pointer, so the
// system must outlive their use.
bool Tween::IsActive() const { return system_ && system_->Get(*this) != nullptr; }

// --- TweenSystem -------------------------------------------------------------------------

TweenSystem::TweenSystem(Random& random) : random_(random) {}
TweenSystem::Slot* TweenSystem::Get(const Tween& t) {
  if (t.slot_ >= slots_.size()) return nullptr;
  Slot& s = slots_[t.slot_];
  FL_ASSERT(t.generation_ <= s.generation);  // generations only grow
  return s.inUse && s.generation == t.generation_ ? &s : nullptr;
}

Tween TweenSystem::Make(Kind kind, SceneObject* target, float duration) {
  const uint32_t index = AcquireSlot(slots_, free_);
  Slot& s = slots_[index];
  FL_ASSERT_MSG(!s.inUse, "tween slot " + std::to_string(index) + " handed out while its tween runs");
  // The generation survives the reset of the slot; starting again from 0 could make old handles
  // match the new tween.
  const uint32_t generation = s.generation;
  s = Slot{};
  s.generation = generation;
  s.kind = kind;
  s.inUse = true;
  s.hasTarget = target != nullptr;
  if (target) s.target = target->Ref();
  // A duration of 0 is allowed: Update then goes straight to progress 1 on the first tick after
  // the delay.
  s.duration = std::max(0.0f, duration);
  ++active_;
  return Tween(this, index, generation);
}

Tween TweenSystem::Move(SceneObject& target, Vec3 end, float duration) {
  Tween t = Make(Kind::Move, &target, duration);
  Get(t)->to = end;
  return t;
}
Tween TweenSystem::LocalMove(SceneObject& target, Vec3 end, float duration) {
  Tween t = Make(Kind::LocalMove, &target, duration);
  Get(t)->to = end;
  return t;
}
Tween TweenSystem::Scale(SceneObject& target, Vec3 end, float duration) {
  Tween t = Make(Kind::Scale, &target, duration);
  Get(t)->to = end;
  return t;
}
Tween TweenSystem::Shake(SceneObject& target, float duration, Vec3 strength, int vibrato, float randomness,
                         bool fadeOut) {
  Tween t = Make(Kind::Shake, &target, duration);
  Slot* s = Get(t);
  // For a shake, to holds the strength per axis and not an end position.
  s->to = strength;
  s->vibrato = std::max(1, vibrato);
  s->randomness = std::clamp(randomness, 0.0f, 180.0f);
  s->fadeOut = fadeOut;
  s->ease = Ease::Linear;
  return t;
}
Tween TweenSystem::Fade(SceneObject& target, float endAlpha, float duration) {
  Tween t = Make(Kind::Fade, &target, duration);
  Get(t)->to = {endAlpha, 0, 0};
  return t;
}
Tween TweenSystem::Value(float from, float to, float duration, std::function<void(float)> onValue,
                         SceneObject* target) {
  Tween t = Make(Kind::Value, target, duration);
  Slot* s = Get(t);
  // A value tween gets its start here, which is why Begin leaves this kind alone.
  s->from = {from, 0, 0};
  s->to = {to, 0, 0};
  s->onValue = std::move(onValue);
  return t;
}

void TweenSystem::Begin(Slot& s, SceneObject* target) {
  // The start is read when the tween first runs, not when it is made, so a delayed tween sets out
  // from wherever the object is by then.
  s.started = true;
  if (!target) return;
  switch (s.kind) {
    case Kind::Move: s.from = target->Position(); break;
    case Kind::LocalMove:
    case Kind::Shake: s.from = target->LocalPosition(); break;
    case Kind::Scale: s.from = target->LocalScale(); break;
    case Kind::Fade:
      if (IColorTarget* c = ColorOf(*target)) s.from = {c->GetColor().a, 0, 0};
      break;
    case Kind::Value: break;
  }
}

Vec3 TweenSystem::ShakeOffset(Slot& s, float progress) {
  // Vibrato counts segments per second: 10 over 0.5 seconds makes 5 segments, and progress 0.5
  // falls in segment 2, halfway through it.
  const int segments = std::max(1, static_cast<int>(std::lround(s.vibrato * s.duration)));
  const int k = std::min(segments - 1, static_cast<int>(progress * float(segments)));
  // A long frame may pass several segments, so the loop steps through them one by one to keep the
  // direction and end points continuous. The segment starts at -1, so the first call sets up
  // segment 0.
  while (s.segment < k) {
    ++s.segment;
    s.shakeFrom = s.shakeTo;
    if (s.segment == segments - 1) {
      s.shakeTo = {};  // the last segment returns home
      continue;
    }
    // Later segments swing to the opposite side, give or take the randomness: 0 shakes along one
    // line, 180 allows every direction.
    s.direction = s.segment == 0 ? random_.Range(0.0f, 360.0f)
                                 : s.direction + 180.0f + random_.Range(-s.randomness, s.randomness);
    // With 5 segments the strength fades through 1, 0.8, 0.6 and 0.4 before the last one returns.
    const float amplitude = s.fadeOut ? 1.0f - float(s.segment) / float(segments) : 1.0f;
    const float r = s.direction * kDegToRad;
    s.shakeTo = {std::cos(r) * s.to.x * amplitude, std::sin(r) * s.to.y * amplitude, 0};
  }
  const float within = progress * float(segments) - float(k);
  return Lerp(s.shakeFrom, s.shakeTo, std::clamp(within, 0.0f, 1.0f));
}

void TweenSystem::Apply(Slot& s, SceneObject* target, float progress) {
  // Value tweens are the one kind that can run without an object.
  if (!target && s.kind != Kind::Value) return;
  float e = progress;
  if (s.kind != Kind::Shake) {
    // Progress is stretched over the curve's own length: a curve whose last key is at 2 is sampled
    // at 1 for progress 0.5. A missing or empty curve falls back to the ease.
    e = s.curve && !s.curve->Empty() ? s.curve->Evaluate(progress * s.curve->Duration()) : ApplyEase(s.ease, progress);
  }
  switch (s.kind) {
    case Kind::Move: target->SetPosition(Lerp(s.from, s.to, e)); break;
    case Kind::LocalMove: target->SetLocalPosition(Lerp(s.from, s.to, e)); break;
    case Kind::Scale: target->SetLocalScale(Lerp(s.from, s.to, e)); break;
    // The offset is added to the stored start and not to the current position, so offsets do not
    // pile up and the end lands exactly on the start. Other changes to the local position during
    // the shake are overwritten.
    case Kind::Shake: target->SetLocalPosition(progress >= 1 ? s.from : s.from + ShakeOffset(s, progress)); break;
    case Kind::Fade:
      if (IColorTarget* c = ColorOf(*target)) {
        Color col = c->GetColor();
        col.a = Lerp(s.from.x, s.to.x, e);
        c->SetColor(col);
      }
      break;
    case Kind::Value:
      if (s.onValue) s.onValue(Lerp(s.from.x, s.to.x, e));
      break;
  }
}

void TweenSystem::Finish(uint32_t index, bool runCompletion) {
  Slot& s = slots_[index];
  if (!s.inUse) return;
  // The callback is moved out first and called last, when the slot is already free. It may
  // therefore start a new tween, even in this same slot, and it sees the old one as inactive.
  std::function<void()> done = runCompletion ? std::move(s.onComplete) : nullptr;
  s.inUse = false;
  ++s.generation;
  s.onUpdate = nullptr;
  s.onComplete = nullptr;
  s.onValue = nullptr;
  s.curve.reset();
  free_.push_back(index);
  --active_;
  if (done) done();
}

void TweenSystem::Update(float dt, float unscaledDt) {
  // The count is fixed up front, so tweens that callbacks append wait for the next Update; one
  // placed in a freed slot further along still runs in this pass.
  const size_t count = slots_.size();
  for (uint32_t i = 0; i < count; ++i) {
    Slot& s = slots_[i];
    if (!s.inUse) continue;
    SceneObject* target = nullptr;
    if (s.hasTarget) {
      target = SceneObject::Resolve(s.target);
      if (!target) {
        // The object is gone, so the tween ends without its completion callback.
        Finish(i, false);
        continue;
      }
    }
    float step = s.unscaled ? unscaledDt : dt;
    if (s.delay > 0) {
      s.delay -= step;
      if (s.delay > 0) continue;
      // Time beyond the delay goes to the tween: a delay of 0.05 and a step of 0.08 leave a step
      // of 0.03.
      step = -s.delay;
      s.delay = 0;
    }
    if (!s.started) Begin(s, target);
    s.elapsed += step;
    const float progress = s.duration <= 0 ? 1.0f : std::min(1.0f, s.elapsed / s.duration);
    Apply(s, target, progress);
    const uint32_t generation = s.generation;
    if (s.onUpdate) s.onUpdate();
    // The update callback may have killed this tween (and a new one may use the slot).
    if (!s.inUse || s.generation != generation) continue;
    if (progress >= 1) Finish(i, true);
  }
}

int TweenSystem::Kill(const SceneObject& target, bool complete) {
  int n = 0;
  const int id = target.InstanceId();
  for (uint32_t i = 0; i < slots_.size(); ++i) {
    Slot& s = slots_[i];
    // Objects are matched by instance id, and value tweens tied to the object are included.
    if (!s.inUse || !s.hasTarget || s.target.id != id) continue;
    if (complete) {
      SceneObject* t = SceneObject::Resolve(s.target);
      if (t) {
        if (!s.started) Begin(s, t);
        Apply(s, t, 1);
      }
    }
    Finish(i, complete);
    ++n;
  }
  return n;
}

// No completion runs and no end value is applied, so objects stay as they are at that moment.
void TweenSystem::KillAll() {
  for (uint32_t i = 0; i < slots_.size(); ++i)
    if (slots_[i].inUse) Finish(i, false);
}

}  // namespace engine
