#include "game/birds/states/TutorialIdle.h"

#include "game/birds/Bird.h"
#include "game/scene/GameSystem.h"
#include "game/tutorial/TutorialSystem.h"

namespace game {

void TutorialIdle::StateStart() {
  Bird->ChangeSpriteAlpha(0);
  TutorialSystem& tutorial = TutorialSystem::Instance();
  if (tutorial.IsTeachingSale()) tutorial.ResetTutoriaIdleBird(Bird);
}

// Birds can be dragged once the second tutorial bird is bought.
void TutorialIdle::OnPointerDown(engine::PointerEventData& e) {
  if (GameSystem::IsHolding() || !TutorialSystem::Instance().CanDrag()) return;
  Bird->MathMouseSpacing(e);
  Bird->ChangeSpriteAlpha(0.5f);
  SetDragging(true);
  Bird->SetState(eBirdState::TutorialDrag);
}

}  // namespace game
