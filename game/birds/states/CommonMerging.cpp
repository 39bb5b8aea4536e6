#include "game/birds/states/CommonMerging.h"

#include "engine/Engine.h"
#include "game/birds/Bird.h"
#include "game/birds/MergeSteps.h"
#include "game/board/Place.h"
#include "game/tables/BirdTable.h"

namespace game {

void CommonMerging::Perform() {
  game::Bird* target = Place->Bird;
  game::Place* placeOld = Bird->Place;
  const BirdTable* birds = Birds();
  if (!birds || !target) return;
  NextID = birds->Next(Bird->ID);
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
  fuse_ = engine::Engine::Current()->scheduler.Start(MergeSteps::RunMerge(Bird, NextID, nextState, FuseTweenTime));
}

// The fuse ends the state itself in its last step; cancelling from there is harmless.
void CommonMerging::StateEnd() { engine::Engine::Current()->scheduler.Cancel(fuse_); }

}  // namespace game
