#pragma once
// A closed box with one bird inside, standing on a place like a bird. A tap opens it;
// a bird dropped on it swaps places with it.
#include <memory>
#include <string>

#include "engine/input/PointerEventData.h"
#include "engine/scene/Component.h"
#include "game/board/BoxStateContext.h"
#include "game/core/ICoolDownObserver.h"
#include "game/core/IState.h"
#include "game/save/PlayerData.h"

namespace engine {
class SpriteRenderer;
}

namespace game {

class Place;

class Box : public engine::Component,
            public IStateObject,
            public engine::IPointerDownHandler,
            public ICoolDownObserver {
 public:
  eBoxType BoxType = eBoxType::None;
  std::string BirdID;
  game::Place* Place = nullptr;
  engine::SceneObject* boxTransform = nullptr;
  engine::SceneObject* lookHolder = nullptr;
  engine::SpriteRenderer* animate = nullptr;  // the look; shown while present
  std::unique_ptr<game::BoxStateContext> BoxStateContext;

  void SetBox(eBoxType boxType, const std::string& id);
  void SetState(eBoxState state) { BoxStateContext->SetState(state); }
  eBoxState StateNow() const { return BoxStateContext ? BoxStateContext->StateNow() : eBoxState::None; }
  void SetPlace(game::Place* place) { Place = place; }
  void ResetlocalPosition();
  void ResetlocalScale();
  void SetParent(engine::SceneObject* parent);
  void OpenBox();
  void TutorialOpenBox();
  void MoveOutGame();

  void OnPointerDown(engine::PointerEventData& e) override { BoxStateContext->OnPointerDown(e); }
  // The speed-up plays the look's animation at twice its speed.
  void OnCD(bool isCD, const std::type_info& type) override;

 protected:
  // Made once by the pool: it hears the speed-up from then on, also while pooled.
  void Awake() override;
  void OnDestroy() override;

 private:
  void SetAnimate();
  void SetAnimationSpeed(bool speedUp);
  // Opens the box; yields the bird that came out (nullptr when none did).
  class Bird* Open();
};

// The "Box" template (stand-in looks).
std::unique_ptr<engine::SceneObject> BuildBoxTemplate();

}  // namespace game
