/*
 * Builds the state objects of a bird's state machine and passes presses to the current one. States
 * that need only the bird come from NewBirdState, which the base class receives as its factory;
 * states that also need a target place come from GetBirdState, through the SetState overload that
 * takes one. TakesPlace separates the two groups. A request that fits neither factory ends in a
 * plain BirdState, so a state object always results.
 */
#include "game/birds/BirdStateContext.h"

#include "game/birds/Bird.h"
#include "game/birds/states/BirdStateCheckBird.h"
#include "game/birds/states/BirdStateCheckBox.h"
#include "game/birds/states/BirdStateCheckPlace.h"
#include "game/birds/states/BirdStateDrag.h"
#include "game/birds/states/BirdStateEndRun.h"
#include "game/birds/states/BirdStateIdle.h"
#include "game/birds/states/BirdStateMerging.h"
#include "game/birds/states/BirdStateMoveToPlace.h"
#include "game/birds/states/BirdStateRecoverRun.h"
#include "game/birds/states/BirdStateRunCheckBird.h"
#include "game/birds/states/BirdStateRunCheckPlace.h"
#include "game/birds/states/BirdStateRunDrag.h"
#include "game/birds/states/BirdStateRunMerging.h"
#include "game/birds/states/BirdStateRunMoveToPlace.h"
#include "game/birds/states/BirdStateRunSell.h"
#include "game/birds/states/BirdStateRunning.h"
#include "game/birds/states/BirdStateSell.h"
#include "game/birds/states/BirdStateStartRun.h"
#include "game/birds/states/TutorialCheckBird.h"
#include "game/birds/states/TutorialCheckPlace.h"
#include "game/birds/states/TutorialDrag.h"
#include "game/birds/states/TutorialEndRun.h"
#include "game/birds/states/TutorialIdle.h"
#include "game/birds/states/TutorialMerging.h"
#include "game/birds/states/TutorialMoveToPlace.h"
#include "game/birds/states/TutorialRecoverRun.h"
#include "game/birds/states/TutorialRunCheckBird.h"
#include "game/birds/states/TutorialRunCheckPlace.h"
#include "game/birds/states/TutorialRunDrag.h"
#include "game/birds/states/TutorialRunMerging.h"
#include "game/birds/states/TutorialRunMoveToPlace.h"
#include "game/birds/states/TutorialRunning.h"
#include "game/birds/states/TutorialStartRun.h"
#include "game/tutorial/TutorialSystem.h"

namespace game {

// The base class is constructed before the Bird member is set, so it receives the constructor's
// argument and not the member. The factory likewise works only from its own arguments.
BirdStateContext::BirdStateContext(game::Bird* bird)
    : StateContext(bird, &BirdStateContext::NewBirdState, eBirdState::None), Bird(bird) {}

std::unique_ptr<ABirdState> BirdStateContext::NewBirdState(game::Bird& bird, eBirdState s) {
  game::Bird* b = &bird;
  // A state that needs a place cannot be built here, as there is none to give it. Merging
  // requested without a place therefore becomes a plain BirdState, not a merge with a null target.
  if (TakesPlace(s)) return std::make_unique<game::BirdState>(b);
  // A new object is made for each request, so nothing a state stored in its fields carries over to
  // the next visit. A new state that needs no place must get a case here, or it silently falls to
  // the default.
  switch (s) {
    case eBirdState::Idle: return std::make_unique<BirdStateIdle>(b);
    case eBirdState::Drag: return std::make_unique<BirdStateDrag>(b);
    case eBirdState::CheckPlace: return std::make_unique<BirdStateCheckPlace>(b);
    case eBirdState::MoveToPlace: return std::make_unique<BirdStateMoveToPlace>(b);
    case eBirdState::Sell: return std::make_unique<BirdStateSell>(b);
    case eBirdState::StartRun: return std::make_unique<BirdStateStartRun>(b);
    case eBirdState::RecoverRun: return std::make_unique<BirdStateRecoverRun>(b);
    case eBirdState::Running: return std::make_unique<BirdStateRunning>(b);
    case eBirdState::RunDrag: return std::make_unique<BirdStateRunDrag>(b);
    case eBirdState::RunCheckPlace: return std::make_unique<BirdStateRunCheckPlace>(b);
    case eBirdState::RunMoveToPlace: return std::make_unique<BirdStateRunMoveToPlace>(b);
    case eBirdState::RunSell: return std::make_unique<BirdStateRunSell>(b);
    case eBirdState::EndRun: return std::make_unique<BirdStateEndRun>(b);
    // The tutorial runs on its own set of states, and the bird's first state picks the set:
    // Bird::SetData enters Idle or RecoverRun, Bird::TutorialSetData enters TutorialMoveToPlace or
    // TutorialRecoverRun. Sell and RunSell have no tutorial counterpart here.
    case eBirdState::TutorialIdle: return std::make_unique<TutorialIdle>(b);
    case eBirdState::TutorialDrag: return std::make_unique<TutorialDrag>(b);
    case eBirdState::TutorialCheckPlace: return std::make_unique<TutorialCheckPlace>(b);
    case eBirdState::TutorialMoveToPlace: return std::make_unique<TutorialMoveToPlace>(b);
    case eBirdState::TutorialStartRun: return std::make_unique<TutorialStartRun>(b);
    case eBirdState::TutorialRecoverRun: return std::make_unique<TutorialRecoverRun>(b);
    case eBirdState::TutorialRunning: return std::make_unique<TutorialRunning>(b);
    case eBirdState::TutorialRunDrag: return std::make_unique<TutorialRunDrag>(b);
    case eBirdState::TutorialRunCheckPlace: return std::make_unique<TutorialRunCheckPlace>(b);
    case eBirdState::TutorialRunMoveToPlace: return std::make_unique<TutorialRunMoveToPlace>(b);
    case eBirdState::TutorialEndRun: return std::make_unique<TutorialEndRun>(b);
    default: return std::make_unique<game::BirdState>(b);
  }
}

std::unique_ptr<ABirdState> BirdStateContext::GetBirdState(eBirdState s, Place* place) const {
  // Inside this class Bird names the member, so the type has to be written game::Bird.
  game::Bird* b = Bird;
  // The mirror of the check in NewBirdState: Idle passed with a place, or Merging with a null one,
  // gives a plain BirdState. The states built below can therefore count on a place that is not
  // null.
  if (!TakesPlace(s) || !place) return std::make_unique<game::BirdState>(b);
  switch (s) {
    case eBirdState::CheckBox: return std::make_unique<BirdStateCheckBox>(b, place);
    case eBirdState::CheckBird: return std::make_unique<BirdStateCheckBird>(b, place);
    case eBirdState::Merging: return std::make_unique<BirdStateMerging>(b, place);
    case eBirdState::RunCheckBird: return std::make_unique<BirdStateRunCheckBird>(b, place);
    case eBirdState::RunMerging: return std::make_unique<BirdStateRunMerging>(b, place);
    case eBirdState::TutorialCheckBird: return std::make_unique<TutorialCheckBird>(b, place);
    case eBirdState::TutorialMerging: return std::make_unique<TutorialMerging>(b, place);
    case eBirdState::TutorialRunCheckBird: return std::make_unique<TutorialRunCheckBird>(b, place);
    case eBirdState::TutorialRunMerging: return std::make_unique<TutorialRunMerging>(b, place);
    // Reached when TakesPlace accepts a state that has no case above, so both have to be extended
    // together.
    default: return std::make_unique<game::BirdState>(b);
  }
}

// The finished state goes straight to Enter, bypassing the factory given to the base class,
// because that one has no parameter for a place. With a null place the bird still leaves its
// current state and enters a plain BirdState.
void BirdStateContext::SetState(eBirdState state, Place* place) { Enter(GetBirdState(state, place)); }

// Pointer events after a press always restart the tutorial's idle countdown.
void BirdStateContext::OnPointerDown(engine::PointerEventData& e) {
  // The current state handles the press first, while the drag tip is still there. The tip is then
  // disposed of whatever state the bird is in, tutorial or not.
  Send(&ABirdState::OnPointerDown, e);
  TutorialSystem::Instance().DisposeDragTip();
}

}  // namespace game
