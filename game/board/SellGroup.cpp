#include "game/board/SellGroup.h"

#include "engine/anim/Animator.h"
#include "engine/core/Log.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/render/SortingLayers.h"
#include "engine/render/SpriteRenderer.h"
#include "game/board/PlaceGroup.h"
#include "game/core/Common.h"
#include "game/resources/ClipLibrary.h"
#include "game/scene/GameSystem.h"
#include "game/tutorial/TutorialSystem.h"
#include "game/ui/DpiSystem.h"
#include "game/ui/GamePictures.h"
#include "game/ui/StandInArt.h"

namespace game {

void SellGroup::Awake() { DpiSystem::Instance().Register(this); }

void SellGroup::OnDestroy() {
  if (DpiSystem::HasInstance()) DpiSystem::Instance().UnRegister(this);
}

void SellGroup::Start() {
  if (picture) picture->color = {1, 1, 1, 0.5f};
}

void SellGroup::DressUp() {
  if (animator) animator->controller = ClipLibrary::Instance().Clips(eBundle::Game, "SellBucket");
  if (picture) {
    auto standIn = picture->sprite;
    picture->sprite = Prop("SellBucket", [standIn] { return standIn; });
  }
}

void SellGroup::UpdateDPI(const DpiValue& dpiValue) {
  const engine::Vec3 p = Object().Position();
  Object().SetPosition({p.x, dpiValue.SellGroupY, 0});
}

// Does nothing without an animator.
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
  const PlaceGroup* board = GameSystem::Board();
  // Without a board the state is played as usual.
  if (board && board->IsAllDifferent()) return;
  Play(state);
}

void SellGroup::ShowRemovePlace() { PlayUnlessStuck("toOpaque"); }
void SellGroup::IdleRemoveBucket() { PlayUnlessStuck("toTranslucent"); }

// Can be called repeatedly during a drag, because a state is played only when it differs from the
// current one. Leaving the bucket in "Light" plays "toOpaque" once, and the next call finds it
// current and does nothing. "Loop" is never interrupted here, and "Drag" gives way only to
// "Light".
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

// Goes straight to Play, so the sale lesson can start and stop its pulse while the board is stuck.
void SellGroup::SellAnimator(bool isTip) { Play(isTip ? "Loop" : "toTranslucent"); }

SellGroup* BuildSellArea(engine::SceneObject& parent) {
  engine::SceneObject* o = parent.CreateChild("SellGroup");
  // A starting height only: UpdateDPI replaces it with the one for the actual screen shape.
  o->SetLocalPosition({-4.45f, DpiSystem::ValueOf(eDPI::DPI_16_9).SellGroupY, 0});
  engine::SceneObject* look = o->CreateChild("Bucket");
  look->SetLocalPosition({0, SellGroup::BucketRise, 0});
  auto* picture = look->AddComponent<engine::SpriteRenderer>();
  picture->sprite = StandInBucket(170);
  picture->sortingLayer = engine::SortingLayers::Order("Place");
  // Its clips (a catalog file) arrive with the preload, when the scene is dressed.
  auto* animator = look->AddComponent<engine::Animator>();
  auto* group = o->AddComponent<SellGroup>();
  group->hitArea = o->AddComponent<engine::BoxCollider2D>();
  group->hitArea->size = {1.7f, 1.7f};
  // The hit area sits on the parent and the picture on a raised child, so both use BucketRise, as
  // does SellPos. Changing one alone would part the visible bucket from the spot that accepts
  // birds.
  group->hitArea->offset = {0, SellGroup::BucketRise};
  group->hitArea->isTrigger = false;
  group->animator = animator;
  group->picture = picture;
  return group;
}

}  // namespace game
