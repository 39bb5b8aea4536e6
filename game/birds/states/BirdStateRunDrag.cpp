#include "game/birds/states/BirdStateRunDrag.h"

#include "game/birds/Bird.h"

namespace game {

// The look comes back for the drag and the hit area is on again; the ghost stays.
void BirdStateRunDrag::StateStart() {
  Bird->SetDragSprite(Bird->ID);
  Bird->ShowAnimate(true);
  ShowHeld();
}

// The pointer offset is the one measured at the bird's last pick-up from the board.
void BirdStateRunDrag::OnDrag(engine::PointerEventData& e) { FollowFinger(e); }

void BirdStateRunDrag::OnPointerUp(engine::PointerEventData&) { Bird->SetState(eBirdState::RunCheckPlace); }

void BirdStateRunDrag::StateEnd() { EndHeld(); }

}  // namespace game
