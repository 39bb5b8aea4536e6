#pragma once
// Plays the named states of an animator controller on its object: the current state's
// tracks are applied every tick; a state that ends follows on to its next state, loops,
// or holds its last frame.
#include <memory>
#include <string>

#include "engine/anim/AnimationStage.h"
#include "engine/anim/AnimatorController.h"
#include "engine/render/SpriteAtlas.h"
#include "engine/scene/Component.h"

namespace engine {

class Animator : public Component, public IAnimated {
 public:
  std::shared_ptr<const AnimatorController> controller;
  std::shared_ptr<const SpriteAtlas> sprites;  // for sprite tracks
  float speed = 1;
  bool unscaledTime = false;

  // Unknown names are logged and change nothing.
  void Play(std::string_view state, float normalizedTime = 0);
  const std::string& CurrentState() const { return current_ ? current_->name : empty_; }
  bool IsName(std::string_view state) const { return current_ && current_->name == state; }
  float NormalizedTime() const { return current_ ? time_ / current_->length : 0; }
  bool IsFinished() const { return finished_; }

  void Advance(float deltaTime, float unscaledDeltaTime) override;

 protected:
  void OnEnable() override;
  void OnDisable() override;
  void Start() override;

 private:
  void ApplyTracks();

  const AnimState* current_ = nullptr;
  float time_ = 0;
  bool finished_ = false;
  inline static const std::string empty_;
};

}  // namespace engine
