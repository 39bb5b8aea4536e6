/*
 * Tests the sell area first and the board second, then leaves at once for the state that carries
 * out the result.
 */
#include "game/birds/states/CommonRunCheckPlace.h"

#include "game/birds/Bird.h"
#include "game/board/Place.h"
#include "game/board/PlaceGroup.h"
#include "game/board/SellGroup.h"
#include "game/scene/GameSystem.h"

namespace game {

void CommonRunCheckPlace::StateStart() {
  SellGroup* sell = GameSystem::SellArea();
  // The highest bird over the sell area is not sold but falls through to the place check.
  if (sell && sell->IsOnSell(*Bird->hitArea) && !IsHighestBird()) return Bird->SetState(SellState());
  CheckPlace();
}

// A running bird never moves to another place and never swaps.
void CommonRunCheckPlace::CheckPlace() {
  PlaceGroup* board = GameSystem::Board();
  game::Place* target = board ? board->GetOnPlace(*Bird->hitArea, Bird->visual->Position()) : nullptr;
  // An empty place, the bird's own place and a missing board all lead home.
  if (target && target != Bird->Place && target->HasBird()) return Bird->SetState(BirdCheckState(), target);
  Bird->SetState(HomeState());
}

}  // namespace game
