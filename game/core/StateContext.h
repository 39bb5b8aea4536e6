#pragma once
// The typed state machine every machine of the game is declared with. It keeps the states
// of one abstract base, makes them from a value of the machine's enumeration through the
// machine's own factory, reports the current value, and hands frame steps and events to
// the current state. The switch itself is IStateContext's, the one handshake:
//   - the old state's StateEnd runs before the new state's StateStart;
//   - a state that switches again from its own start leaves the newer one current;
//   - a state that switches from inside its step or an event handler stays alive until
//     that step or handler has returned;
//   - the machine ends its current state when it goes (the owner's OnDestroy, or the
//     destructor), and Reset ends it and goes back to the neutral value (an object
//     handed back to its pool).
//
// Declaring a machine takes its enumeration (with a neutral value, None unless told),
// its abstract state base (an IState with `eX State() const`), one factory and one line:
//
//   enum class eLampState : int { None = 0, Off = 1, On = 2 };
//   class ALampState : public IState { ... virtual eLampState State() const; ... };
//   std::unique_ptr<ALampState> NewLampState(Lamp& lamp, eLampState state);  // one switch
//   class LampStateContext : public StateContext<Lamp, eLampState, ALampState> {
//    public:
//     explicit LampStateContext(Lamp* lamp) : StateContext(lamp, &NewLampState, eLampState::None) {}
//   };
//
// The owner forwards its frame step (`StateUpdate()`) and its events
// (`Send(&ALampState::OnPointerDown, e)`) and returns to the pool with `Reset()`.
#include <memory>
#include <utility>

#include "game/core/IState.h"

namespace game {

template <class Owner, class EState, class AState, EState Neutral = EState::None>
class StateContext : private IStateContext {
 public:
  // Makes a fresh state object for a value; nullptr when the value makes no switch.
  using Factory = std::unique_ptr<AState> (*)(Owner& owner, EState state);

  StateContext(Owner* owner, Factory factory) : owner_(owner), ownerObject_(owner), factory_(factory) {}
  StateContext(Owner* owner, Factory factory, EState initial) : StateContext(owner, factory) { SetState(initial); }
  ~StateContext() override { End(); }

  void SetState(EState state) {
    if (std::unique_ptr<AState> next = NewState(state)) Enter(std::move(next));
  }
  // For a state made in a form the factory does not take (a bird state with its place).
  void Enter(std::unique_ptr<AState> state) { IStateContext::SetState(std::move(state)); }
  std::unique_ptr<AState> NewState(EState state) const { return factory_(*owner_, state); }

  // Ends the current state and goes back to the neutral one.
  void Reset() { SetState(Neutral); }
  using IStateContext::End;
  using IStateContext::StateUpdate;

  // Only states of the machine's own base go in (the untyped switch is not reachable from
  // outside), so the current state is always an AState.
  AState* Current() const { return static_cast<AState*>(IStateContext::State()); }
  EState StateNow() const {
    const AState* s = Current();
    return s ? s->State() : Neutral;
  }

  // The current state acts on this machine's owner (checked between frames while checked
  // invariants are on): a state taken over from another object's machine would move it.
  bool ReportsCurrentState() const {
    const AState* s = Current();
    return !s || ActsOnOwner(*s);
  }

  // Hands an event to the current state, which may switch the machine from inside it.
  template <class... Params, class... Args>
  void Send(void (AState::*handler)(Params...), Args&&... args) {
    Step([&] {
      if (AState* s = Current()) (s->*handler)(std::forward<Args>(args)...);
    });
  }

 private:
  bool ActsOnOwner(const AState& s) const { return s.StateObject == ownerObject_; }
  Owner* owner_;
  const IStateObject* ownerObject_;
  Factory factory_;
};

}  // namespace game
