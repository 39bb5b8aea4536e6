#pragma once
// The sell bucket: says whether a bird is over it, and fades in when a sellable bird is
// picked up, lights up while the bird hovers over it, and fades out again.
#include <memory>

#include "engine/core/Math.h"
#include "engine/scene/Component.h"
#include "engine/scene/SceneObject.h"

namespace engine {
class Animator;
class BoxCollider2D;
class SpriteRenderer;
}  // namespace engine

namespace game {

class SellGroup : public engine::Component {
 public:
  engine::BoxCollider2D* hitArea = nullptr;
  engine::Animator* animator = nullptr;
  engine::SpriteRenderer* picture = nullptr;

  engine::Vec3 SellPos() const { return Object().Position(); }
  void UpdateDPI(float sellGroupY);
  // Puts the generated picture on the bucket (once the preload has read it).
  void DressUp();
  void ActiveRemove();
  // False until selling is unlocked.
  bool IsOnSell(const engine::BoxCollider2D& collider) const;
  void ShowRemovePlace();
  void SwitchLightRemove(const engine::BoxCollider2D& collider);
  void IdleRemoveBucket();
  void SellAnimator(bool isTip);

 protected:
  void Start() override;

 private:
  void PlayUnlessStuck(const char* state);
  void Play(const char* state);
};

// Builds the sell bucket (stand-in look and animation) under parent.
SellGroup* BuildSellArea(engine::SceneObject& parent);

}  // namespace game
