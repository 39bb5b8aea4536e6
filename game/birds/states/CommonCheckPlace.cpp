/*
 * Resolves where a released bird goes by trying track, sell area and board in turn. A test that
 * succeeds sets the next state itself and returns true, which ends the chain before a second state
 * is set.
 */
#include "game/birds/states/CommonCheckPlace.h"

#include "game/birds/Bird.h"
#include "game/board/Place.h"
#include "game/board/PlaceGroup.h"
#include "game/board/SellGroup.h"
#include "game/save/PlayerDataSystem.h"
#include "game/scene/GameSystem.h"
#include "game/track/BirdFlyGroup.h"

namespace game {

void CommonCheckPlace::StateStart() {
  if (CheckToRun()) return;
  if (CheckSell()) return;
  CheckPlace();
}

bool CommonCheckPlace::CheckToRun() {
  BirdFlyGroup* track = GameSystem::Track();
  // With canRunPlaceCount at 3, a count of 2 still lets the bird run and 3 refuses it, leaving the
  // drop to the next tests.
  if (!track || !track->IsOnPlace(*Bird->hitArea) || track->nowRunPlaceCount >= track->canRunPlaceCount) return false;
  const engine::Vec3 at = Bird->visual->Position();
  const BirdFlySaveState record{{at.x, at.y}, {0, 0, 0}, eBirdFlyState::Ready};
  PlayerDataSystem::Instance().SetPlaceStataRun(Bird->Place->PlaceID, Bird->ID, record, true);
  Bird->SetState(RunState());
  return true;
}

bool CommonCheckPlace::CheckSell() {
  SellGroup* sell = GameSystem::SellArea();
  // The highest bird dropped here is not sold but goes on to CheckPlace.
  if (!sell || !sell->IsOnSell(*Bird->hitArea) || IsHighestBird()) return false;
  Bird->SetState(eBirdState::Sell);
  return true;
}

void CommonCheckPlace::CheckPlace() {
  PlaceGroup* board = GameSystem::Board();
  game::Place* target = board ? board->GetOnPlace(*Bird->hitArea, Bird->visual->Position()) : nullptr;
  if (!target || target == Bird->Place) return Bird->SetState(HomeState());
  if (target->HasBox()) return Bird->SetState(eBirdState::CheckBox, target);
  if (target->HasBird()) return Bird->SetState(BirdCheckState(), target);
  // The empty place takes the bird first; the home state then brings it there.
  target->BirdMoveEmpty(Bird->Place);
  Bird->SetState(HomeState());
}

}  // namespace game
