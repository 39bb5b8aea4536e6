/*
 * Ties state entry, drag events and exit to the shared held-bird steps.
 */
#include "game/birds/states/CommonDrag.h"

namespace game {

void CommonDrag::StateStart() { ShowHeld(); }
void CommonDrag::OnDrag(engine::PointerEventData& e) { FollowFinger(e); }
void CommonDrag::StateEnd() { EndHeld(); }

}  // namespace game
