/*
 * Tests whether a collider overlaps the place, offers points beside it and switches its look.
 */
#include "game/board/Place.h"

#include "engine/physics/BoxCollider2D.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/SceneObject.h"
#include "game/core/Common.h"

namespace game {

// A place without a hit area is never a drop target.
bool Place::IsOnPlace(const engine::BoxCollider2D& collider) const {
  if (!hitArea) return false;
  return Common::MathColliderPoint(*hitArea).Overlaps(Common::MathColliderPoint(collider));
}

engine::Vec3 Place::Offset(float x, float y) const { return Object().Position() + engine::Vec3{x, y, 0}; }

void Place::ShowLook(int index) {
  // Remembered even when the picture or sprite is missing, so CurrentLook still tells what was
  // asked for.
  look_ = index;
  if (picture && looks[size_t(index)]) picture->sprite = looks[size_t(index)];
}

}  // namespace game
