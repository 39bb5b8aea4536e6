#pragma once
// A running bird's ghost merges into the identical bird under it: its runner leaves the
// track and the merged bird stands on the target's place.
#include <string>

#include "engine/sched/ScopedRoutine.h"
#include "game/birds/states/ABirdState.h"

namespace game {

class CommonRunMerging : public ABirdState {
 public:
  CommonRunMerging(game::Bird* bird, game::Place* place) : ABirdState(bird), Place(place) {}
  void StateStart() override { Perform(); }
  virtual void Perform();
  virtual void CheckNewBird();
  virtual eBirdState NextState() const { return eBirdState::None; }

  game::Place* Place;
  std::string NextID;
  float FuseTweenTime = 0.15f;

 protected:
  void MergeingBird(game::Bird* bird, game::Place* placeOld);
  void RunMerge(eBirdState nextState);
  engine::ScopedRoutine fuse_;  // the fuse stops when the state ends
};

}  // namespace game
