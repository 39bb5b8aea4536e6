#pragma once
// The sell bucket: says whether a bird is over it, and fades in when a sellable bird is
// picked up, lights up while the bird hovers over it, and fades out again.
#include <memory>

#include "engine/core/Math.h"
#include "engine/scene/Component.h"
#include "engine/scene/SceneObject.h"
#include "game/core/IDpiObserver.h"

namespace engine {
class Animator;
class BoxCollider2D;
class SpriteRenderer;
}  // namespace engine

namespace game {

class SellGroup : public engine::Component, public IDpiObserver {
 public:
  // The bucket stands this far above the area's own height (the screen shape's): clear
  // above the speed-up button on every shape.
  static constexpr float BucketRise = 2.6f;

  engine::BoxCollider2D* hitArea = nullptr;
  engine::Animator* animator = nullptr;
  engine::SpriteRenderer* picture = nullptr;

  // Where the bucket is: the point a bird is dropped on to be sold.
  engine::Vec3 SellPos() const { return Object().Position() + engine::Vec3{0, BucketRise, 0}; }
  // The area keeps its x and takes the shape's height.
  void UpdateDPI(const DpiValue& dpiValue) override;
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
  void Awake() override;
  void Start() override;
  void OnDestroy() override;

 private:
  void PlayUnlessStuck(const char* state);
  void Play(const char* state);
};

// Builds the sell bucket (stand-in look and animation) under parent.
SellGroup* BuildSellArea(engine::SceneObject& parent);

}  // namespace game
