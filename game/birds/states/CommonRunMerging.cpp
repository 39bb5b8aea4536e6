/*
 * Merges a bird whose runner is on the track: the runner is moved out before the takeover, and the
 * new bird is checked without the tip that CommonMerging adds.
 */
#include "game/birds/states/CommonRunMerging.h"

#include "game/birds/Bird.h"
#include "game/birds/MergeSteps.h"
#include "game/board/Place.h"
#include "game/scene/GameSystem.h"
#include "game/track/BirdFlyGroup.h"

namespace game {

void CommonRunMerging::Perform() {
  game::Bird* target = Place->Bird;
  game::Place* placeOld = Bird->Place;
  NextID = MergeSteps::NextOf(Bird->ID);
  if (NextID.empty() || !target) return;
  CheckNewBird();
  MergeingBird(target, placeOld);
}

void CommonRunMerging::CheckNewBird() { MergeSteps::CheckNewBird(NextID); }

void CommonRunMerging::MergeingBird(game::Bird* target, game::Place* placeOld) {
  // CommonStartRun hid the look with ShowAnimate(false); the merged bird stands on the board and
  // needs it again.
  Bird->ShowAnimate(true);
  if (BirdFlyGroup* track = GameSystem::Track()) track->MoveOutBird(Bird->BirdFly);
  // Cleared only after the track has used the pointer to move the runner out.
  Bird->BirdFly = nullptr;
  MergeSteps::TakeOver(*Bird, *target, *Place, *placeOld, NextID);
  RunMerge(NextState());
}

void CommonRunMerging::RunMerge(eBirdState nextState) {
  fuse_ = MergeSteps::StartFuse(*Bird, NextID, nextState, FuseTweenTime);
}

}  // namespace game
