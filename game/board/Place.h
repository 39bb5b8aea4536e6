#pragma once
// One slot of the board: it holds nothing, one bird or one box, shows one of three looks
// (normal, same-ID highlight, merge target) and the level badge of its bird.
#include <array>
#include <memory>
#include <string>

#include "engine/render/Sprite.h"
#include "engine/scene/Component.h"
#include "engine/sched/Async.h"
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

  // Birds and boxes onto this place; each keeps the order of its steps, since callers read
  // Bird right after starting a clone (the templates are preloaded, so it completes at once).
  engine::Async<game::Bird*> SpawnBird(std::string id, bool isRun);
  engine::Async<void> CloneBird(std::string id, bool isRun, bool doSave);
  engine::Async<game::Bird*> BuyBird(std::string id, bool isRun, bool doSave);
  engine::Async<void> TutorialCloneBird(std::string id, bool isRun, bool doSave);
  // The buy button's bird onto this place; yields its ID. Nothing is saved: the buy saves
  // the bird with its count and its money.
  engine::Async<std::string> BuyLvMinBird();
  engine::Async<void> CloneBox(eBoxType boxType, std::string id, bool doSave);
  void SetBird(game::Bird* bird, bool showLevel);
  void SetBox(game::Box* box);
  void ChangeBird(const std::string& id, bool isRun, bool doSave);
  // On the target place: the bird of `place` moves here (this place is empty).
  void BirdMoveEmpty(Place* place);
  void Swap_Bird_Bird(Place* place);
  void Swap_Bird_Box(Place* place);
  engine::Async<void> ShowLevel();
  const PlaceSaveState& PlaceSaveStateNow();

  bool HasIdleBird() const;
  bool HasTutoriaIdleBird() const;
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
  engine::Async<game::Bird*> TakeBird();
  engine::Vec3 Offset(float x, float y) const;
  void ShowLook(int index);
  int look_ = 0;
};

}  // namespace game
