#include "game/birds/states/CommonStartRun.h"

#include "game/birds/Bird.h"
#include "game/board/Place.h"
#include "game/save/PlayerDataSystem.h"
#include "game/scene/GameSystem.h"
#include "game/track/BirdFlyGroup.h"

namespace game {

namespace {

// The runner may arrive after the bird has moved on (or left); it then leaves again.
engine::Async<void> Deliver(Bird* bird, engine::Async<BirdFly*> arriving, eBirdState waiting, eBirdState next) {
  BirdFly* runner = co_await arriving;
  if (bird->GetNowState() != waiting) {
    if (BirdFlyGroup* track = GameSystem::Track()) track->MoveOutBird(runner);
    co_return;
  }
  bird->BirdFly = runner;
  bird->SetState(next);
}

}  // namespace

// The runner starts where the bird was dropped; the visual stays there without a look,
// while the ghost (a copy on the root) stands on the bird's place.
void CommonStartRun::StateStart() {
  Bird->RecoverAnimate();
  Bird->ShowAnimate(false);
  Bird->ChangeSpriteAlpha(0.5f);
  SetBirdFly();
}

void CommonStartRun::SetBirdFly() {
  BirdFlyGroup* track = GameSystem::Track();
  if (!track) return;
  (void)Deliver(Bird, track->MoveInBird(Bird->ID, Bird->visual->Position()), State(), NextState());
}

// After a restart the runner resumes at its saved position, angle and lap state.
void CommonStartRun::SetBirdFlyFromSave() {
  BirdFlyGroup* track = GameSystem::Track();
  if (!track) return;
  BirdFlySaveState saved = PlayerDataSystem::Instance().GetPlaceState(Bird->Place->PlaceID).BirdFlySaveState;
  // A run the tutorial wrote has no lap state yet (the runner record is left as it was
  // until the next full save): such a runner starts its entry flight where it was saved.
  if (saved.State == eBirdFlyState::None) saved.State = eBirdFlyState::Ready;
  (void)Deliver(Bird, track->MoveInBird(Bird->ID, saved), State(), NextState());
}

}  // namespace game
