#include "game/birds/states/BirdStateIdle.h"

#include "game/birds/Bird.h"
#include "game/scene/GameSystem.h"

namespace game {

void BirdStateIdle::StateStart() { Bird->ChangeSpriteAlpha(0); }

// The pick-up is on the press, not on the drag: a tap lifts the bird and the release puts
// it back on its own place.
void BirdStateIdle::OnPointerDown(engine::PointerEventData& e) {
  if (GameSystem::IsHolding()) return;
  Bird->MathMouseSpacing(e);
  Bird->ChangeSpriteAlpha(0.5f);
  SetDragging(true);
  Bird->SetState(eBirdState::Drag);
}

}  // namespace game
