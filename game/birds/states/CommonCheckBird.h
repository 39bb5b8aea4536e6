#pragma once
// Dropped on another bird: a different idle bird swaps places with it, an identical one
// (not the last of its chain, idle or running) merges; otherwise the bird goes home.
#include "game/birds/states/ABirdState.h"

namespace game {

class CommonCheckBird : public ABirdState {
 public:
  CommonCheckBird(game::Bird* bird, game::Place* place) : ABirdState(bird), Place(place) {}
  virtual void Check(eBirdState idle);
  virtual void SwapBird(game::Bird* other, game::Place* placeOld);

  game::Place* Place;

 protected:
  virtual eBirdState HomeState() const { return eBirdState::MoveToPlace; }
  virtual eBirdState MergeState() const { return eBirdState::Merging; }
  // Which states of an identical bird under the dropped one take a merge.
  virtual bool TakesMerge(eBirdState other) const {
    return other == eBirdState::Idle || other == eBirdState::Running || other == eBirdState::TutorialRunning;
  }
};

}  // namespace game
