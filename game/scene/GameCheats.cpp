#include "game/scene/GameCheats.h"

#include <string>

#include "game/birds/Bird.h"
#include "game/board/Box.h"
#include "game/board/Place.h"
#include "game/board/PlaceGroup.h"
#include "game/economy/ValueSystem.h"
#include "game/scene/GameSystem.h"
#include "game/track/BirdFlyGroup.h"

namespace game {
namespace {

// The place left empty: its box out of the game, its bird off the track and the board.
void Clear(Place& place) {
  if (Box* box = place.Box) {
    place.SetBox(nullptr);
    box->Place = nullptr;
    box->MoveOutGame();
  }
  Bird* bird = place.Bird;
  if (!bird) return;
  if (bird->BirdFly) {
    if (BirdFlyGroup* track = GameSystem::Track()) track->MoveOutBird(bird->BirdFly);
    bird->BirdFly = nullptr;
    bird->ShowAnimate(true);
  }
  place.SetBird(nullptr, false);
  bird->MoveOut();
}

}  // namespace

// With the display counting up in its ten steps, as any gain does.
void GameCheats::AddMoney(const BigFloat& amount) { ValueSystem::Instance().AddMoney(amount); }

// The stage-1 birds are "Bird1_" and their level, so place i gets the bird of level i + 1.
// Nothing is saved here; the next save takes the board as it stands.
void GameCheats::CloneAllDifferent() {
  PlaceGroup* board = GameSystem::Board();
  if (!board) return;
  for (size_t i = 0; i < board->Places.size(); ++i) {
    Place& place = *board->Places[i];
    Clear(place);
    (void)place.CloneBird("Bird1_" + std::to_string(i + 1), false, false);
  }
}

}  // namespace game
