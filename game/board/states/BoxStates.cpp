/*
 * Slides a box to its place, then returns it to Idle.
 */
#include "engine/Engine.h"
#include "game/board/Box.h"
#include "game/board/states/ABoxState.h"
#include "game/board/states/BoxStateMoveToPlace.h"

namespace game {

ABoxState::ABoxState(game::Box* box) : IState(box), Box(box) {}

void BoxStateMoveToPlace::StateStart() {
  engine::SceneObject& box = *Box->boxTransform;
  box.SetLocalScale({1, 1, 1});
  game::Box* owner = Box;
  // The target is the parent's origin, so the box must already hang under its new place when this
  // state starts.
  move_ = engine::Engine::Current()->tweens.LocalMove(box, {0, 0, 0}, MoveTime).OnComplete([owner] {
    owner->SetState(eBoxState::Idle);
  });
}

}  // namespace game
