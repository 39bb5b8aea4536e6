#pragma once
// One slot of the board: it holds nothing, one bird or one box, shows one of three looks
// (normal, same-ID highlight, merge target) and the level badge of its bird.
#include <array>
#include <memory>

#include "engine/render/Sprite.h"
#include "engine/scene/Component.h"
#include "game/core/ColliderPoint.h"
#include "game/save/PlayerData.h"

namespace engine {
class BoxCollider2D;
class SpriteRenderer;
class TextRenderer;
}  // namespace engine

namespace game {

class Bird;
class Box;

class Place : public engine::Component {
 public:
  engine::SpriteRenderer* picture = nullptr;
  std::array<std::shared_ptr<const engine::Sprite>, 3> looks;
  engine::BoxCollider2D* hitArea = nullptr;
  engine::SceneObject* levelBadge = nullptr;
  engine::SpriteRenderer* badgeBackground = nullptr;
  engine::TextRenderer* badgeText = nullptr;

  int PlaceID = 0;
  game::Bird* Bird = nullptr;
  game::Box* Box = nullptr;
  PlaceSaveState PlaceSaveStateTemp;

  engine::Vec3 Finger_Position() const { return Offset(0.5f, -1.0f); }
  engine::Vec3 Click_Position() const { return Offset(1.5f, -1.0f); }
  engine::Vec3 OpenBox_Position() const { return Offset(1.1f, -1.0f); }

  bool IsEmpty() const { return !Bird && !Box; }
  bool HasBird() const { return Bird != nullptr; }
  bool HasBox() const { return Box != nullptr; }
  // The drop-area overlap of this place's hit area with a collider (touching counts).
  bool IsOnPlace(const engine::BoxCollider2D& collider) const;

  void ShowSameID() { ShowLook(1); }
  void ShowMergeTarget() { ShowLook(2); }
  void CancelSameID() { ShowLook(0); }
  int CurrentLook() const { return look_; }

 private:
  engine::Vec3 Offset(float x, float y) const;
  void ShowLook(int index);
  int look_ = 0;
};

}  // namespace game
