/*
 * Settles a drop on an occupied place in one of three ways: swap, merge or return home.
 */
#include "game/birds/states/CommonCheckBird.h"

#include "game/birds/Bird.h"
#include "game/board/Place.h"
#include "game/tables/BirdTable.h"

namespace game {

void CommonCheckBird::Check(eBirdState idle) {
  game::Bird* other = Place->Bird;
  game::Place* placeOld = Bird->Place;
  if (other->ID != Bird->ID) {
    if (other->GetNowState() == idle) return SwapBird(other, placeOld);
    return Bird->SetState(HomeState());
  }
  const BirdTable* birds = Birds();
  if (!birds) return Bird->SetState(HomeState());
  // The last kind of a chain has nothing to become, so even two identical birds part here.
  if (birds->Next(Bird->ID) == BirdTable::NoNext || !TakesMerge(other->GetNowState()))
    return Bird->SetState(HomeState());
  Bird->SetState(MergeState(), Place);
}

void CommonCheckBird::SwapBird(game::Bird* other, game::Place* placeOld) {
  Place->Swap_Bird_Bird(placeOld);
  // The places are already exchanged, so each bird's way home leads to its new place.
  other->SetState(HomeState());
  Bird->SetState(HomeState());
}

}  // namespace game
