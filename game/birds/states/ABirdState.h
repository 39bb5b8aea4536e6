#pragma once
// The base of every bird state: the frame step and the five pointer events of the bird
// are handed to the current state. The neutral BirdState does nothing.
#include "engine/input/PointerEventData.h"
#include "game/birds/eBirdState.h"
#include "game/core/IState.h"

namespace game {

class Bird;
class BirdTable;
class Place;
class ShopTable;

class ABirdState : public IState {
 public:
  explicit ABirdState(game::Bird* bird);
  virtual eBirdState State() const { return eBirdState::None; }
  void StateStart() override {}
  void StateUpdate() override {}
  void StateEnd() override {}
  virtual void OnPointerDown(engine::PointerEventData&) {}
  virtual void OnBeginDrag(engine::PointerEventData&) {}
  virtual void OnDrag(engine::PointerEventData&) {}
  virtual void OnEndDrag(engine::PointerEventData&) {}
  virtual void OnPointerUp(engine::PointerEventData&) {}

  game::Bird* Bird;

 protected:
  // The tables, parsed by the preload; a missing one is logged and ends the step.
  static const BirdTable* Birds();
  static const ShopTable* Shop();
  // The player's highest bird can never be sold, and the sell area ignores it.
  bool IsHighestBird() const;
  static void SetDragging(bool held);
  // What every held bird does: drawn above the others, the places it could merge with
  // lit, the sell area answering (not for the highest bird); and the undoing of it.
  void ShowHeld(bool withSellArea = true);
  void FollowFinger(engine::PointerEventData& e, bool withSellArea = true);
  void EndHeld(bool withSellArea = true);
};

// The neutral state: reports None and ignores everything.
class BirdState final : public ABirdState {
 public:
  using ABirdState::ABirdState;
};

}  // namespace game
