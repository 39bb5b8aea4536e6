#pragma once
// A running bird's ghost over another bird: an identical one (not the last of its chain,
// idle or running) merges; anything else sends the ghost back.
#include "game/birds/states/ABirdState.h"

namespace game {

class CommonRunCheckBird : public ABirdState {
 public:
  CommonRunCheckBird(game::Bird* bird, game::Place* place) : ABirdState(bird), Place(place) {}
  void StateStart() override { Check(); }
  virtual void Check();

  game::Place* Place;

 protected:
  virtual eBirdState HomeState() const { return eBirdState::RunMoveToPlace; }
  virtual eBirdState MergeState() const { return eBirdState::RunMerging; }
  virtual bool TakesMerge(eBirdState other) const {
    return other == eBirdState::Idle || other == eBirdState::Running || other == eBirdState::TutorialRunning;
  }
  // A ghost over a bird of another kind.
  virtual void OtherKind(const game::Bird&) {}
};

}  // namespace game
