/*
 * Gives the spawner's states a common base that holds their cloner and has empty start and update
 * steps, so a state overrides just the steps it uses.
 */
#pragma once
// The box spawner's states; the neutral BirdClonerState (and Tutorial) do nothing.
#include "game/core/IState.h"

namespace game {

class BirdCloner;

enum class eBirdClonerState : int { None = 0, Wait = 1, Random = 2, Bonus = 3, CloneBox = 4, Tutorial = 5 };

const char* BirdClonerStateName(eBirdClonerState state);

class IBirdClonerState : public IState {
 public:
  explicit IBirdClonerState(BirdCloner* cloner);
  // Stays None unless overridden, as in BirdClonerState.
  virtual eBirdClonerState State() const { return eBirdClonerState::None; }
  void StateStart() override {}
  void StateUpdate() override {}

  BirdCloner* Cloner;
};

class BirdClonerState final : public IBirdClonerState {
 public:
  using IBirdClonerState::IBirdClonerState;
  void StateEnd() override {}
};

}  // namespace game
