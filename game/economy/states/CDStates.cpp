/*
 * Gives the boost states their behaviour: on entry they tell the owner's observers whether the
 * boost runs, and the running state also starts a countdown routine. The routine takes the seconds
 * left from the clock, subtracts frame time from them and reports each step, until it sends the
 * owner back to idle.
 */
#include "engine/Engine.h"
#include "game/core/Common.h"
#include "game/economy/CoolDownSystem.h"
#include "game/economy/states/CDStateCD.h"
#include "game/economy/states/CDStateIdle.h"
#include "game/economy/states/Profit5XStateCD.h"
#include "game/economy/states/Profit5XStateIdle.h"
#include "game/economy/states/SpeedUpStateCD.h"
#include "game/economy/states/SpeedUpStateIdle.h"

namespace game {

ICDState::ICDState(game::CoolDownSystem* owner) : IState(owner), CoolDownSystem(owner) {}

double ICDState::CDSecondMath() const { return CoolDownSystem->EndTime().SecondsSince(Common::Now()); }

void CDStateCD::StateStart() { RunCDCoutoutine = engine::Engine::Current()->scheduler.Start(RunCD(CoolDownSystem)); }

// One step per frame tick. The last value the time observers hear is 0.
engine::Async<void> CDStateCD::RunCD(game::CoolDownSystem* owner) {
  const engine::FrameClock& clock = engine::Engine::Current()->clock;
  owner->UpdateCD();
  for (;;) {
    // Fetched from the owner on each turn, so no state pointer is kept across the wait.
    ICDState* state = owner->CDStateContext.CDState();
    if (state->CDSecond <= 0) {
      owner->NotifyCDTimeChange(0);
      // This must come last: ending the state resets the routine that is running here.
      owner->SetState(eCoolDownStateNow::Idle);
      co_return;
    }
    state->CDSecond -= clock.DeltaTime();
    owner->NotifyCDTimeChange(state->CDSecond);
    // Summed frame times drift from the clock, and the end time may have moved. If the count
    // reaches -0.01 while the clock still gives 0.2, the loop goes on from 0.2.
    if (state->CDSecond <= 0) state->UpdateCD();
    co_await engine::NextFrame{};
  }
}

void SpeedUpStateIdle::StateStart() { CoolDownSystem->NotifyCDChange(false); }
void Profit5XStateIdle::StateStart() { CoolDownSystem->NotifyCDChange(false); }

void SpeedUpStateCD::StateStart() {
  CoolDownSystem->NotifyCDChange(true);
  CDStateCD::StateStart();
}

void Profit5XStateCD::StateStart() {
  CoolDownSystem->NotifyCDChange(true);
  CDStateCD::StateStart();
}

}  // namespace game
