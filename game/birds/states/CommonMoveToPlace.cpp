/*
 * Starts the flight home; its completion enters the given state and then shows the place's level.
 */
#include "game/birds/states/CommonMoveToPlace.h"

#include "game/birds/Bird.h"
#include "game/board/Place.h"

namespace game {

void CommonMoveToPlace::SetMovement(eBirdState nextState) {
  game::Bird* bird = Bird;
  // The callback captures the bird, so it needs nothing of this state once SetState moves on.
  move_ = bird->FlyHome(MoveTime, [bird, nextState] {
    bird->SetState(nextState);
    if (bird->Place) (void)bird->Place->ShowLevel();
  });
}

}  // namespace game
