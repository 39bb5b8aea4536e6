/*
 * Looks up the next ID, checks it as a possible new bird, lets the dragged bird take over the
 * target's place and starts the fuse with the state to enter next.
 */
#include "game/birds/states/CommonMerging.h"

#include "game/birds/Bird.h"
#include "game/birds/MergeSteps.h"
#include "game/board/Place.h"

namespace game {

void CommonMerging::Perform() {
  game::Bird* target = Place->Bird;
  game::Place* placeOld = Bird->Place;
  NextID = MergeSteps::NextOf(Bird->ID);
  // With no next ID or no target, nothing is taken over and no fuse starts.
  if (NextID.empty() || !target) return;
  CheckNewBird();
  MergeingBird(target, placeOld);
}

void CommonMerging::CheckNewBird() {
  MergeSteps::CheckNewBird(NextID);
  MergeSteps::CheckNewBirdTip(NextID);
}

void CommonMerging::MergeingBird(game::Bird* target, game::Place* placeOld) {
  MergeSteps::TakeOver(*Bird, *target, *Place, *placeOld, NextID);
  RunMerge(NextState());
}

void CommonMerging::RunMerge(eBirdState nextState) {
  fuse_ = MergeSteps::StartFuse(*Bird, NextID, nextState, FuseTweenTime);
}

}  // namespace game
