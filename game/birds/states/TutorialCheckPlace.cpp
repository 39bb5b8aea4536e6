/*
 * Gives the three drop checks their tutorial form: a run needs the first merge tip and room on the
 * track, a sale touches its tip, and only a place with a bird on it counts as a target. The bool
 * checks return true when they have taken the drop.
 */
#include "game/birds/states/TutorialCheckPlace.h"

#include "game/birds/Bird.h"
#include "game/board/Place.h"
#include "game/board/PlaceGroup.h"
#include "game/save/PlayerDataSystem.h"
#include "game/scene/GameSystem.h"
#include "game/track/BirdFlyGroup.h"
#include "game/tutorial/TutorialSystem.h"

namespace game {

// The place's runner record is left as it was: the runner starts at the drop.
bool TutorialCheckPlace::CheckToRun() {
  BirdFlyGroup* track = GameSystem::Track();
  if (!TutorialSystem::Instance().HadTip(DragToMerge1) || !track || !track->IsOnPlace(*Bird->hitArea) ||
      track->IsFull())
    return false;
  // The save marks the bird as running before the state that fetches the runner begins.
  PlayerDataSystem::Instance().SetPlaceStateForBird(Bird->Place->PlaceID, Bird->ID, true, true);
  Bird->SetState(eBirdState::TutorialStartRun);
  return true;
}

bool TutorialCheckPlace::CheckSell() {
  if (!CommonCheckPlace::CheckSell()) return false;
  // Reached only when the common check reports a sale, so a refused one leaves the tip alone.
  TutorialSystem::Instance().TouchTip(Sale);
  return true;
}

void TutorialCheckPlace::CheckPlace() {
  PlaceGroup* board = GameSystem::Board();
  game::Place* target = board ? board->GetOnPlace(*Bird->hitArea, Bird->visual->Position()) : nullptr;
  // The bird's own place passes as well; TutorialCheckBird sends that case home.
  if (target && target->HasBird()) return Bird->SetState(eBirdState::TutorialCheckBird, target);
  Bird->SetState(eBirdState::TutorialMoveToPlace);
}

}  // namespace game
