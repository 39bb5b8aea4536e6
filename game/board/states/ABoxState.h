#pragma once
// The base of the box states; the neutral BoxState ignores everything.
#include "engine/input/PointerEventData.h"
#include "game/core/IState.h"

namespace game {

class Box;

enum class eBoxState : int { None = 0, Idle = 1, MoveToPlace = 2, TutorialIdle = 3 };

class ABoxState : public IState {
 public:
  explicit ABoxState(game::Box* box);
  virtual eBoxState State() const { return eBoxState::None; }
  void StateStart() override {}
  void StateUpdate() override {}
  void StateEnd() override {}
  virtual void OnPointerDown(engine::PointerEventData&) {}

  game::Box* Box;
};

class BoxState final : public ABoxState {
 public:
  using ABoxState::ABoxState;
};

}  // namespace game
