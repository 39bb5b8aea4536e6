#pragma once
// One bird on the board. It always stands on one place, also while its runner laps the
// track; pointer events and frame steps go to its state machine.
#include <array>
#include <functional>
#include <memory>
#include <string>

#include "engine/anim/TweenSystem.h"
#include "engine/core/Math.h"
#include "engine/input/PointerEventData.h"
#include "engine/scene/Component.h"
#include "game/birds/BirdStateContext.h"
#include "game/birds/eBirdState.h"
#include "game/core/ICoolDownObserver.h"
#include "game/core/IState.h"
#include "game/core/UpdateSystem.h"
#include "game/core/iUpdate.h"

namespace engine {
class BoxCollider2D;
class SortingGroup;
class SpriteRenderer;
}  // namespace engine

namespace game {

class BirdFly;
class Place;

class Bird : public engine::Component,
             public IStateObject,
             public iUpdate,
             public engine::IPointerDownHandler,
             public engine::IPointerUpHandler,
             public engine::IBeginDragHandler,
             public engine::IDragHandler,
             public engine::IEndDragHandler,
             public ICoolDownObserver {
 public:
  // The parts of the template.
  engine::SceneObject* visual = nullptr;         // follows the finger; back to (0,0,0) on landing
  engine::BoxCollider2D* hitArea = nullptr;      // on the visual: every drop test
  engine::BoxCollider2D* pointerArea = nullptr;  // on the root: stays on the place
  engine::SpriteRenderer* leftCopy = nullptr;    // the ghost, and half of the fuse
  engine::SpriteRenderer* rightCopy = nullptr;
  engine::SortingGroup* sortingGroup = nullptr;
  engine::SceneObject* lookHolder = nullptr;
  engine::SpriteRenderer* animate = nullptr;  // the look; shown while present
  // The animated look's layers (back, wing, front, closed eye) under the look; without
  // them the still picture shows on the look itself.
  std::array<engine::SpriteRenderer*, 4> lookParts{};

  std::string ID;
  game::Place* Place = nullptr;
  game::BirdFly* BirdFly = nullptr;
  std::unique_ptr<game::BirdStateContext> BirdStateContext;
  engine::Vec2 MouseSpacing;

  void SetState(eBirdState state) { BirdStateContext->SetState(state); }
  void SetState(eBirdState state, game::Place* place) { BirdStateContext->SetState(state, place); }
  eBirdState GetNowState() const { return BirdStateContext ? BirdStateContext->GetNowState() : eBirdState::None; }

  void SetData(const std::string& id, bool isRun);
  void TutorialSetData(const std::string& id, bool isRun);
  void SetDataBuyMin(const std::string& id);
  void SetPlace(game::Place* place) { Place = place; }
  void SetSprite(const std::string& id);
  void SetDragSprite(const std::string& id);
  void RecoverAnimate();
  bool HasAnimate() const;
  void ChangeSpriteAlpha(float a);
  void ShowAnimate(bool show);
  void MathMouseSpacing(const engine::PointerEventData& e);
  void DragMove(const engine::PointerEventData& e);
  bool IsOverlapTrigger(const engine::BoxCollider2D& collider) const;
  void MoveOut();
  // Brings the root onto its place and flies the visual from where it is now to the
  // place's centre; done runs on arrival.
  engine::Tween FlyHome(float seconds, std::function<void()> done);

  bool IsEnable() const override { return Enabled(); }
  bool IsActive() const override { return Object().ActiveInHierarchy(); }
  void UpdateDo() override;

  void OnPointerDown(engine::PointerEventData& e) override;
  void OnBeginDrag(engine::PointerEventData& e) override;
  void OnDrag(engine::PointerEventData& e) override;
  void OnEndDrag(engine::PointerEventData& e) override;
  void OnPointerUp(engine::PointerEventData& e) override;
  // The speed-up plays the look's animation at twice its speed.
  void OnCD(bool isCD, const std::type_info& type) override;

 protected:
  void Awake() override;
  void OnDestroy() override;

 private:
  void LoadLook(const std::string& id);
  void SetAnimationSpeed(bool speedUp);
  void JoinUpdates();
  UpdateRegistration updateEntry_;  // from the data being set until the bird leaves the board
};

// The "Bird" template (stand-in looks).
std::unique_ptr<engine::SceneObject> BuildBirdTemplate();

}  // namespace game
