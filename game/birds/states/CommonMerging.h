#pragma once
// The dragged bird merges into the identical bird under it and becomes the next bird of
// the chain on that bird's place.
#include <string>

#include "engine/sched/ScopedRoutine.h"
#include "game/birds/states/ABirdState.h"

namespace game {

class CommonMerging : public ABirdState {
 public:
  CommonMerging(game::Bird* bird, game::Place* place) : ABirdState(bird), Place(place) {}
  void StateStart() override { Perform(); }
  virtual void Perform();
  virtual eBirdState NextState() const { return eBirdState::Idle; }
  virtual void MergeingBird(game::Bird* bird, game::Place* placeOld);

  game::Place* Place;
  std::string NextID;
  float FuseTweenTime = 0.15f;

 protected:
  void CheckNewBird();
  void RunMerge(eBirdState nextState);
  engine::ScopedRoutine fuse_;  // the fuse stops when the state ends
};

}  // namespace game
