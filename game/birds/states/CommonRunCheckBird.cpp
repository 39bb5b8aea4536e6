#include "game/birds/states/CommonRunCheckBird.h"

#include "game/birds/Bird.h"
#include "game/board/Place.h"
#include "game/tables/BirdTable.h"

namespace game {

void CommonRunCheckBird::Check() {
  game::Bird* other = Place->Bird;
  if (other->ID != Bird->ID) return Bird->SetState(HomeState());
  const BirdTable* birds = Birds();
  const eBirdState s = other->GetNowState();
  const bool ready = s == eBirdState::Idle || s == eBirdState::Running || s == eBirdState::TutorialRunning;
  if (!birds || birds->Next(Bird->ID) == BirdTable::NoNext || !ready) return Bird->SetState(HomeState());
  Bird->SetState(MergeState(), Place);
}

}  // namespace game
