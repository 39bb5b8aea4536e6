#pragma once
// Drops a box with a random bird for the player's progress onto a random free place.
#include "game/board/states/IBirdClonerState.h"

namespace game {

class BirdTable;
class CloneTable;

class BirdClonerStateCloneBox : public IBirdClonerState {
 public:
  using IBirdClonerState::IBirdClonerState;
  eBirdClonerState State() const override { return eBirdClonerState::CloneBox; }
  void StateStart() override;
  void StateEnd() override {}

  const game::BirdTable* BirdTable = nullptr;
  const game::CloneTable* CloneTable = nullptr;

 private:
  void SetTable();
  int RandomBirdLevel() const;
};

}  // namespace game
