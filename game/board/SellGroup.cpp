#include "game/board/SellGroup.h"

#include "engine/anim/Animator.h"
#include "engine/core/Log.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/render/SortingLayers.h"
#include "engine/render/SpriteRenderer.h"
#include "game/board/PlaceGroup.h"
#include "game/core/Common.h"
#include "game/core/GameSystem.h"
#include "game/tutorial/TutorialSystem.h"
#include "game/ui/GamePictures.h"
#include "game/ui/StandInArt.h"

namespace game {

void SellGroup::Start() {
  if (picture) picture->color = {1, 1, 1, 0.5f};
}

void SellGroup::DressUp() {
  if (picture) {
    const auto standIn = picture->sprite;
    picture->sprite = Prop("SellBucket", [standIn] { return standIn; });
  }
}

void SellGroup::UpdateDPI(float sellGroupY) {
  const engine::Vec3 p = Object().Position();
  Object().SetPosition({p.x, sellGroupY, 0});
}

void SellGroup::Play(const char* state) {
  if (animator) animator->Play(state);
}

void SellGroup::ActiveRemove() { Play("Idle"); }

bool SellGroup::IsOnSell(const engine::BoxCollider2D& collider) const {
  if (!TutorialSystem::Instance().HadTip(DragToTrack2) || !hitArea) return false;
  return Common::MathColliderPoint(*hitArea).Overlaps(Common::MathColliderPoint(collider));
}

// While the board is stuck the sale lesson owns the bucket's pulse.
void SellGroup::PlayUnlessStuck(const char* state) {
  const PlaceGroup* board = GameSystem::HasInstance() ? GameSystem::Instance()->placeGroup : nullptr;
  if (board && board->IsAllDifferent()) return;
  Play(state);
}

void SellGroup::ShowRemovePlace() { PlayUnlessStuck("toOpaque"); }
void SellGroup::IdleRemoveBucket() { PlayUnlessStuck("toTranslucent"); }

void SellGroup::SwitchLightRemove(const engine::BoxCollider2D& collider) {
  if (!animator) return;
  const std::string& now = animator->CurrentState();
  if (now == "Loop") return;
  const char* target = "Light";
  if (!IsOnSell(collider)) {
    if (now == "Drag") return;
    target = "toOpaque";
  }
  if (now != target) Play(target);
}

void SellGroup::SellAnimator(bool isTip) { Play(isTip ? "Loop" : "toTranslucent"); }

namespace {

// Stand-in animation of the bucket until its animation asset is generated.
constexpr const char* kBucketClips = R"({
  "default": "Hidden",
  "states": {
    "Hidden": {"length": 1, "loop": true, "tracks": [{"property": "alpha", "keys": [[0, 0], [1, 0]]}]},
    "Idle": {"length": 1, "loop": true, "tracks": [{"property": "alpha", "keys": [[0, 0.5], [1, 0.5]]},
                                                    {"property": "scale", "keys": [[0, 1], [1, 1]]}]},
    "toOpaque": {"length": 0.2, "next": "Drag", "tracks": [{"property": "alpha", "keys": [[0, 0.5], [0.2, 1]]},
                                                            {"property": "scale", "keys": [[0, 1], [0.2, 1]]}]},
    "Drag": {"length": 1, "loop": true, "tracks": [{"property": "alpha", "keys": [[0, 1], [1, 1]]},
                                                    {"property": "scale", "keys": [[0, 1], [1, 1]]}]},
    "Light": {"length": 0.6, "loop": true, "tracks": [{"property": "alpha", "keys": [[0, 1], [0.6, 1]]},
                                                       {"property": "scale", "keys": [[0, 1.15], [0.3, 1.25], [0.6, 1.15]]}]},
    "toTranslucent": {"length": 0.2, "next": "Idle", "tracks": [{"property": "alpha", "keys": [[0, 1], [0.2, 0.5]]},
                                                                {"property": "scale", "keys": [[0, 1], [0.2, 1]]}]},
    "Loop": {"length": 0.8, "loop": true, "tracks": [{"property": "alpha", "keys": [[0, 0.6], [0.4, 1], [0.8, 0.6]]},
                                                      {"property": "scale", "keys": [[0, 1], [0.4, 1.12], [0.8, 1]]}]}
  }})";

}  // namespace

SellGroup* BuildSellArea(engine::SceneObject& parent) {
  engine::SceneObject* o = parent.CreateChild("SellGroup");
  o->SetLocalPosition({-4.45f, -6.75f, 0});
  engine::SceneObject* look = o->CreateChild("Bucket");
  auto* picture = look->AddComponent<engine::SpriteRenderer>();
  picture->sprite = StandInBucket(170);
  picture->sortingLayer = engine::SortingLayers::Order("Place");
  auto* animator = look->AddComponent<engine::Animator>();
  static std::weak_ptr<const engine::AnimatorController> shared;
  auto controller = shared.lock();
  if (!controller) {
    auto made = std::make_shared<engine::AnimatorController>();
    std::string error;
    if (!made->Parse(kBucketClips, error)) engine::Log::Error("sell bucket clips: " + error);
    controller = made;
    shared = controller;
  }
  animator->controller = controller;
  auto* group = o->AddComponent<SellGroup>();
  group->hitArea = o->AddComponent<engine::BoxCollider2D>();
  group->hitArea->size = {1.7f, 1.7f};
  group->hitArea->isTrigger = false;
  group->animator = animator;
  group->picture = picture;
  return group;
}

}  // namespace game
