/*
 * Wraps the common merge: the pointer area is enabled before the takeover, and the merge tips are
 * touched afterwards.
 */
#include "game/birds/states/TutorialMerging.h"

#include "engine/physics/BoxCollider2D.h"
#include "game/birds/Bird.h"
#include "game/tutorial/TutorialSystem.h"

namespace game {

void TutorialMerging::Perform() {
  CommonMerging::Perform();
  TutorialSystem& tutorial = TutorialSystem::Instance();
  // This state serves both merge lessons, so each tip is offered.
  tutorial.TouchCurrTip(DragToMerge1);
  tutorial.TouchCurrTip(DragToMerge2);
}

void TutorialMerging::MergeingBird(game::Bird* target, game::Place* placeOld) {
  Bird->pointerArea->SetEnabled(true);
  CommonMerging::MergeingBird(target, placeOld);
}

}  // namespace game
