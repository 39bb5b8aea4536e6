#pragma once
// A bird that breathes, beats its wing and blinks on a popup: the board's idle clip played
// on four stacked pictures (back, wing, front and the closed eye) in a UI rectangle. One
// pooled template serves every kind; SetBird dresses it.
#include <array>
#include <memory>
#include <string>

#include "engine/scene/Component.h"

namespace engine {
class Animator;
class Image;
class SceneObject;
}  // namespace engine

namespace game {

class UIBirdLook : public engine::Component {
 public:
  static constexpr const char* kTemplate = "BirdLookUI";  // of the bird animation bundle
  std::array<engine::Image*, 4> layers{};                 // back, wing, front, lid
  engine::Image* still = nullptr;                         // the standing picture, when the layers are missing
  engine::Animator* animator = nullptr;

  // The pictures of bird id; the clip starts again from its beginning at speed 1.
  void SetBird(const std::string& id);
  void SetSpeed(float speed);
  float Speed() const;
};

std::unique_ptr<engine::SceneObject> BuildBirdLookUI();

}  // namespace game
