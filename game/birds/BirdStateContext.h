#pragma once
// Holds the bird's current state; every entry makes a fresh state object. The states that
// act on another place (a merge, a swap) are made with that place; every other value
// without one.
#include <memory>

#include "engine/input/PointerEventData.h"
#include "game/birds/eBirdState.h"
#include "game/birds/states/ABirdState.h"
#include "game/core/StateContext.h"

namespace game {

class Bird;
class Place;

class BirdStateContext : public StateContext<Bird, eBirdState, ABirdState> {
 public:
  explicit BirdStateContext(game::Bird* bird);

  using StateContext::SetState;
  void SetState(eBirdState state, Place* place);
  // The machine's factory: the state object for a value, the neutral state for a value
  // entered in the wrong form (a place-taking state without a place, or the other way
  // round).
  static std::unique_ptr<ABirdState> NewBirdState(game::Bird& bird, eBirdState state);
  std::unique_ptr<ABirdState> GetBirdState(eBirdState state) const { return NewState(state); }
  std::unique_ptr<ABirdState> GetBirdState(eBirdState state, Place* place) const;
  eBirdState GetNowState() const { return StateNow(); }
  ABirdState* BirdState() const { return Current(); }

  void OnPointerDown(engine::PointerEventData& e);
  void OnBeginDrag(engine::PointerEventData& e) { Send(&ABirdState::OnBeginDrag, e); }
  void OnDrag(engine::PointerEventData& e) { Send(&ABirdState::OnDrag, e); }
  void OnEndDrag(engine::PointerEventData& e) { Send(&ABirdState::OnEndDrag, e); }
  void OnPointerUp(engine::PointerEventData& e) { Send(&ABirdState::OnPointerUp, e); }

  game::Bird* Bird;
};

}  // namespace game
