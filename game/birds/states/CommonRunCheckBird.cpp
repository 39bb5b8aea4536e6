/*
 * Compares the IDs first, then the chain and the other bird's state; each outcome leaves through
 * SetState.
 */
#include "game/birds/states/CommonRunCheckBird.h"

#include "game/birds/Bird.h"
#include "game/board/Place.h"
#include "game/tables/BirdTable.h"

namespace game {

void CommonRunCheckBird::Check() {
  game::Bird* other = Place->Bird;
  if (other->ID != Bird->ID) {
    OtherKind(*other);
    return Bird->SetState(HomeState());
  }
  const BirdTable* birds = Birds();
  // A missing table counts as no merge, and the last bird of a chain has nothing to become.
  if (!birds || birds->Next(Bird->ID) == BirdTable::NoNext || !TakesMerge(other->GetNowState()))
    return Bird->SetState(HomeState());
  Bird->SetState(MergeState(), Place);
}

}  // namespace game
