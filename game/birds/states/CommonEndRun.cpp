#include "game/birds/states/CommonEndRun.h"

#include "engine/Engine.h"
#include "game/birds/Bird.h"
#include "game/core/GameSystem.h"
#include "game/track/BirdFly.h"
#include "game/track/BirdFlyGroup.h"

namespace game {

void CommonEndRun::StateStart() {
  Bird->SetDragSprite(Bird->ID);
  Bird->ShowAnimate(true);
  if (Bird->BirdFly) Bird->visual->SetPosition(Bird->BirdFly->Object().Position());
  if (BirdFlyGroup* track = GameSystem::Track()) track->MoveOutBird(Bird->BirdFly);
  Bird->BirdFly = nullptr;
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
