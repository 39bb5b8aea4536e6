/*
 * Plays controller states on an object. While enabled, the animator is registered with the current
 * AnimationStage, which calls Advance on each of its ticks. Play or Start picks the state, Advance
 * moves the clock and follows state changes, and both Play and Advance end in ApplyTracks, which
 * writes the pose for time_ to the object and its children.
 */
#include "engine/anim/Animator.h"

#include <cmath>

#include "engine/core/Log.h"
#include "engine/render/ColorTarget.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/SceneObject.h"

namespace engine {

void Animator::OnEnable() {
  if (AnimationStage* stage = AnimationStage::Current()) stage->Add(*this);
}

void Animator::OnDisable() {
  if (AnimationStage* stage = AnimationStage::Current()) stage->Remove(*this);
}

void Animator::Start() {
  // A state chosen by Play before Start runs is kept; the default state fills in when there is
  // none.
  if (!current_ && controller && !controller->DefaultState().empty()) Play(controller->DefaultState());
}

void Animator::Play(std::string_view state, float normalizedTime) {
  const AnimState* s = controller ? controller->Find(state) : nullptr;
  if (!s) {
    Log::Error("Animator on '" + Object().Name() + "': no state '" + std::string(state) + "'");
    return;
  }
  // This points into the controller's own state map, so it stays valid only while that controller
  // lives and keeps its states.
  current_ = s;
  time_ = normalizedTime * s->length;
  finished_ = false;
  // The pose is written at once, so the object does not show its old pose until the next tick.
  ApplyTracks();
}

void Animator::Advance(float dt, float unscaledDt) {
  if (!current_ || finished_) return;
  time_ += (unscaledTime ? unscaledDt : dt) * speed;
  // Follow on through short states within one tick, but never loop forever.
  for (int guard = 0; guard < 8 && time_ >= current_->length; ++guard) {
    if (current_->loop) {
      // The remainder keeps the loop in phase: length 1 and time 2.3 continue at 0.3.
      time_ = std::fmod(time_, current_->length);
    } else if (!current_->next.empty()) {
      // The state ends on its last pose before the next one takes over.
      const float rest = time_ - current_->length;
      time_ = current_->length;
      ApplyTracks();
      current_ = controller->Find(current_->next);
      // The surplus carries over so that no time is lost: a state of length 0.5 reached at 0.6
      // starts its successor at 0.1.
      time_ = rest;
    } else {
      time_ = current_->length;
      // Advance does nothing from now on until Play clears the flag; the call after the loop still
      // writes the final pose.
      finished_ = true;
      break;
    }
  }
  ApplyTracks();
}

void Animator::ApplyTracks() {
  for (const AnimTrack& track : current_->tracks) {
    SceneObject* target = track.path.empty() ? &Object() : Object().Find(track.path);
    // A path that finds no child skips just this track.
    if (!target) continue;
    const float v = track.curve.Evaluate(time_);
    // Position and scale are read afresh for each track, so a track for one axis keeps what an
    // earlier track wrote to the other.
    Vec3 p = target->LocalPosition();
    Vec3 s = target->LocalScale();
    switch (track.property) {
      case AnimProperty::PositionX:
        p.x = v;
        target->SetLocalPosition(p);
        break;
      case AnimProperty::PositionY:
        p.y = v;
        target->SetLocalPosition(p);
        break;
      case AnimProperty::Scale: target->SetLocalScale({v, v, s.z}); break;
      case AnimProperty::ScaleX:
        s.x = v;
        target->SetLocalScale(s);
        break;
      case AnimProperty::ScaleY:
        s.y = v;
        target->SetLocalScale(s);
        break;
      case AnimProperty::Rotation: target->SetLocalRotation(v); break;
      case AnimProperty::Active: target->SetActive(v >= 0.5f); break;
      case AnimProperty::Alpha:
        for (size_t i = 0; i < target->ComponentCount(); ++i)
          if (auto* c = dynamic_cast<IColorTarget*>(target->ComponentAt(i))) {
            Color col = c->GetColor();
            col.a = v;
            c->SetColor(col);
            // This leaves the component loop, so the alpha goes to the first colour target alone.
            break;
          }
        break;
      case AnimProperty::Sprite: {
        const std::string* name = nullptr;
        // The last listed frame whose time has come wins, so frames must be listed in time order.
        // With frames at 0 and 0.3, time 0.2 shows the first and 0.3 the second; the small margin
        // absorbs float rounding. Before the first frame the sprite stays as it is.
        for (const auto& [t, n] : track.frames)
          if (t <= time_ + 1e-6f) name = &n;
        auto* r = target->GetComponent<SpriteRenderer>();
        if (name && r && sprites)
          if (auto sprite = sprites->Get(*name)) r->sprite = sprite;
        break;
      }
    }
  }
}

}  // namespace engine
