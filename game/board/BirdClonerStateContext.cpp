/*
 * Wires the box spawner to its state machine: the constructor gives the base class the spawner,
 * the factory function and the first state, and the factory turns a state value into a new object
 * bound to that spawner. The factory is static and keeps nothing between calls, so no data carries
 * over from one entry of a state to the next through it.
 */
#include "game/board/BirdClonerStateContext.h"

#include "game/board/BirdCloner.h"
#include "game/board/states/BirdClonerStateBonus.h"
#include "game/board/states/BirdClonerStateCloneBox.h"
#include "game/board/states/BirdClonerStateRandom.h"
#include "game/board/states/BirdClonerStateTutorial.h"
#include "game/board/states/BirdClonerStateWait.h"

namespace game {

// The spawner starts waiting for its first cycle.
BirdClonerStateContext::BirdClonerStateContext(BirdCloner* cloner)
    : StateContext(cloner, &BirdClonerStateContext::NewBirdClonerState, eBirdClonerState::Wait) {}

std::unique_ptr<IBirdClonerState> BirdClonerStateContext::NewBirdClonerState(BirdCloner& cloner,
                                                                             eBirdClonerState state) {
  switch (state) {
    case eBirdClonerState::Wait: return std::make_unique<BirdClonerStateWait>(&cloner);
    case eBirdClonerState::Random: return std::make_unique<BirdClonerStateRandom>(&cloner);
    case eBirdClonerState::Bonus: return std::make_unique<BirdClonerStateBonus>(&cloner);
    case eBirdClonerState::CloneBox: return std::make_unique<BirdClonerStateCloneBox>(&cloner);
    case eBirdClonerState::Tutorial: return std::make_unique<BirdClonerStateTutorial>(&cloner);
    // The namespace is needed here: inside this class the plain name BirdClonerState means the
    // member function that yields the current state, not the type.
    default: return std::make_unique<game::BirdClonerState>(&cloner);
  }
}

}  // namespace game
