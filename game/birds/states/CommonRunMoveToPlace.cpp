/*
 * Flies the visual home and brings its look back before the next state.
 */
#include "game/birds/states/CommonRunMoveToPlace.h"

#include "game/birds/Bird.h"

namespace game {

void CommonRunMoveToPlace::SetMovement(eBirdState nextState) {
  game::Bird* bird = Bird;
  move_ = bird->FlyHome(MoveTime, [bird, nextState] {
    // Both calls precede SetState, so the next state's StateStart can still change the look.
    bird->RecoverAnimate();
    bird->ShowAnimate(true);
    bird->SetState(nextState);
  });
}

}  // namespace game
