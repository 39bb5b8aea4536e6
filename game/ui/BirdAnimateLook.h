#pragma once
// A bird's animated look on its own, for the popups that show one (the new-bird reveal,
// the share picture): the four layered pictures of the bird animation atlas with the idle
// clip the board's birds play. Each bird's template in the bird animation bundle (named
// by the bird table's Asset) is one of these; the popup takes it from the pool by that
// name and dresses it for the bird.
#include <array>
#include <memory>
#include <string>

#include "engine/scene/Component.h"
#include "engine/scene/SceneObject.h"

namespace engine {
class Animator;
class SpriteRenderer;
}  // namespace engine

namespace game {

class BirdAnimateLook : public engine::Component {
 public:
  // The builder every bird's look template names.
  static constexpr const char* kBuilder = "Look";

  engine::SpriteRenderer* still = nullptr;         // the still picture, where the layers are missing
  std::array<engine::SpriteRenderer*, 4> parts{};  // back, wing, front, closed eye
  engine::Animator* animator = nullptr;

  // The layers of the bird drawn as `asset` ("Bird1_7"), or its still picture when they
  // are missing; the idle clip from its start.
  void Dress(const std::string& asset);
};

std::unique_ptr<engine::SceneObject> BuildBirdAnimateLook();

}  // namespace game
