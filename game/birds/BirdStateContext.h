#pragma once
// Holds the bird's current state; every entry makes a fresh state object.
#include <memory>

#include "engine/input/PointerEventData.h"
#include "game/birds/eBirdState.h"
#include "game/core/IState.h"

namespace game {

class ABirdState;
class Bird;
class Place;

class BirdStateContext : public IStateContext {
 public:
  explicit BirdStateContext(game::Bird* bird);

  void SetState(eBirdState state);
  void SetState(eBirdState state, Place* place);
  // The state object for a value: the neutral state for a value entered in the wrong
  // form (a place-taking state without a place, or the other way round).
  std::unique_ptr<ABirdState> GetBirdState(eBirdState state);
  std::unique_ptr<ABirdState> GetBirdState(eBirdState state, Place* place);
  eBirdState GetNowState() const;
  ABirdState* BirdState() const { return current_; }

  void OnPointerDown(engine::PointerEventData& e);
  void OnBeginDrag(engine::PointerEventData& e);
  void OnDrag(engine::PointerEventData& e);
  void OnEndDrag(engine::PointerEventData& e);
  void OnPointerUp(engine::PointerEventData& e);

  game::Bird* Bird;

  // The typed pointer is the installed state object, so the value the context reports is
  // the current state's (checked between frames while checked invariants are on).
  bool ReportsCurrentState() const;

 private:
  void Enter(std::unique_ptr<ABirdState> state);
  ABirdState* current_ = nullptr;
};

}  // namespace game
