/*
 * Binds a box to its state machine and makes a new state object for each state asked for.
 */
#include "game/board/BoxStateContext.h"

#include "game/board/states/BoxStateIdle.h"
#include "game/board/states/BoxStateMoveToPlace.h"
#include "game/board/states/BoxStateTutorialIdle.h"

namespace game {

// The machine begins in None, so a new box stays neutral until Box::SetBox gives it an idle state.
// The type is written game::Box because the member Box hides it.
BoxStateContext::BoxStateContext(game::Box* box)
    : StateContext(box, &BoxStateContext::NewBoxState, eBoxState::None), Box(box) {}

std::unique_ptr<ABoxState> BoxStateContext::NewBoxState(game::Box& box, eBoxState state) {
  switch (state) {
    case eBoxState::Idle: return std::make_unique<BoxStateIdle>(&box);
    case eBoxState::MoveToPlace: return std::make_unique<BoxStateMoveToPlace>(&box);
    case eBoxState::TutorialIdle: return std::make_unique<BoxStateTutorialIdle>(&box);
    default: return std::make_unique<game::BoxState>(&box);
  }
}

}  // namespace game
