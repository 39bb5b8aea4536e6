/*
 * Handles a drop on the bird's own place first, because TutorialCheckPlace passes that place on
 * too.
 */
#include "game/birds/states/TutorialCheckBird.h"

#include "game/birds/Bird.h"
#include "game/board/Place.h"

namespace game {

void TutorialCheckBird::StateStart() {
  if (Place == Bird->Place) return Bird->SetState(HomeState());
  Check(eBirdState::TutorialIdle);
}

}  // namespace game
