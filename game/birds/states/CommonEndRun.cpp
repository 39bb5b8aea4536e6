#include "game/birds/states/CommonEndRun.h"

#include "engine/Engine.h"
#include "game/birds/Bird.h"
#include "game/board/Place.h"
#include "game/save/PlayerDataSystem.h"
#include "game/scene/GameSystem.h"
#include "game/track/BirdFly.h"
#include "game/track/BirdFlyGroup.h"

namespace game {

void CommonEndRun::StateStart() {
  Bird->SetDragSprite(Bird->ID);
  Bird->ShowAnimate(true);
  if (Bird->BirdFly) Bird->visual->SetPosition(Bird->BirdFly->Object().Position());
  if (BirdFlyGroup* track = GameSystem::Track()) track->MoveOutBird(Bird->BirdFly);
  Bird->BirdFly = nullptr;
  // Off the track, in the save at once as every other board change: a crash before the
  // next full save must not bring the bird back running (beside a bird sent after it).
  if (Bird->Place) PlayerDataSystem::Instance().SetPlaceStateForBird(Bird->Place->PlaceID, Bird->ID, false, true);
  game::Bird* bird = Bird;
  const eBirdState next = NextState();
  move_ = engine::Engine::Current()->tweens.LocalMove(*Bird->visual, {0, 0, 0}, MoveTime).OnComplete([bird, next] {
    bird->SetState(next);
  });
}

void CommonEndRun::StateEnd() {
  move_.Kill();
  Bird->ChangeSpriteAlpha(0);
}

}  // namespace game
