/*
 * Exchanges bird and box, then sends both sliding.
 */
#include "game/birds/states/BirdStateCheckBox.h"

#include "game/birds/Bird.h"
#include "game/board/Box.h"
#include "game/board/Place.h"

namespace game {

void BirdStateCheckBox::StateStart() {
  // Read before the swap, which changes what Place holds.
  game::Box* box = Place->Box;
  Place->Swap_Bird_Box(Bird->Place);
  Bird->SetState(eBirdState::MoveToPlace);
  if (box) box->SetState(eBoxState::MoveToPlace);
}

}  // namespace game
