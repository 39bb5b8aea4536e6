/*
 * Sells a running bird: pays first, then takes the runner off the track, then empties the place.
 */
#include "game/birds/states/BirdStateRunSell.h"

#include "game/birds/Bird.h"
#include "game/scene/GameSystem.h"
#include "game/track/BirdFlyGroup.h"

namespace game {

void BirdStateRunSell::StateStart() {
  PayAndEmptyRecord();
  if (BirdFlyGroup* track = GameSystem::Track()) track->MoveOutBird(Bird->BirdFly);
  Bird->BirdFly = nullptr;
  LeaveBoard();
}

}  // namespace game
