// The rules every state machine of the game follows, on a toy machine: a lamp whose states
// write what they do into the lamp's trace. Each state reads its own name when it writes,
// so a state used after it was freed shows under the address sanitizer.
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "game/core/StateContext.h"

namespace {

using game::IState;
using game::IStateObject;
using game::StateContext;

enum class eLampState : int { None = 0, Off, On, Bounce, Flicker, Tap, Cling, Nowhere };

class ALampState;

struct Lamp : IStateObject {
  std::vector<std::string> trace;
};

class ALampState : public IState {
 public:
  ALampState(Lamp* lamp, eLampState value, std::string name) : IState(lamp), value_(value), name_(std::move(name)) {}
  eLampState State() const { return value_; }
  void StateStart() override { Note("start"); }
  void StateUpdate() override { Note("update"); }
  void StateEnd() override { Note("end"); }
  virtual void OnTap(int times) { Note("tap " + std::to_string(times)); }

 protected:
  Lamp& Owner() const { return *static_cast<Lamp*>(StateObject); }
  void Note(const std::string& what) const { Owner().trace.push_back(name_ + "." + what); }

 private:
  eLampState value_;
  std::string name_;
};

using LampMachine = StateContext<Lamp, eLampState, ALampState>;
// The states below switch the machine they live in; the test's machine is reached here.
LampMachine* gMachine = nullptr;

// Switches on from its own start.
class Bounce final : public ALampState {
 public:
  using ALampState::ALampState;
  void StateStart() override {
    ALampState::StateStart();
    gMachine->SetState(eLampState::On);
  }
};

// Switches off from inside its own step, then carries on with the step.
class Flicker final : public ALampState {
 public:
  using ALampState::ALampState;
  void StateUpdate() override {
    ALampState::StateUpdate();
    gMachine->SetState(eLampState::Off);
    Note("after switch");
  }
};

// Switches on from inside its own event handler, then carries on with it.
class Tap final : public ALampState {
 public:
  using ALampState::ALampState;
  void OnTap(int times) override {
    ALampState::OnTap(times);
    gMachine->SetState(eLampState::On);
    Note("after switch");
  }
};

// Switches on from its own end.
class Cling final : public ALampState {
 public:
  using ALampState::ALampState;
  void StateEnd() override {
    ALampState::StateEnd();
    gMachine->SetState(eLampState::On);
  }
};

std::unique_ptr<ALampState> NewLampState(Lamp& lamp, eLampState state) {
  switch (state) {
    case eLampState::Off: return std::make_unique<ALampState>(&lamp, state, "Off");
    case eLampState::On: return std::make_unique<ALampState>(&lamp, state, "On");
    case eLampState::Bounce: return std::make_unique<Bounce>(&lamp, state, "Bounce");
    case eLampState::Flicker: return std::make_unique<Flicker>(&lamp, state, "Flicker");
    case eLampState::Tap: return std::make_unique<Tap>(&lamp, state, "Tap");
    case eLampState::Cling: return std::make_unique<Cling>(&lamp, state, "Cling");
    case eLampState::Nowhere: return nullptr;
    default: return std::make_unique<ALampState>(&lamp, eLampState::None, "None");
  }
}

struct Rig {
  Lamp lamp;
  std::unique_ptr<LampMachine> machine = std::make_unique<LampMachine>(&lamp, &NewLampState);
  LampMachine& M() { return *machine; }
};

struct Case {
  const char* name;
  std::function<void(Rig&)> play;
  std::vector<std::string> trace;
  eLampState now;  // what the machine reports afterwards, if it is still there
};

using S = eLampState;

const Case kCases[] = {
    {"EndsTheOldStateBeforeStartingTheNew",
     [](Rig& r) {
       r.M().SetState(S::Off);
       r.M().SetState(S::On);
       r.M().StateUpdate();
     },
     {"Off.start", "Off.end", "On.start", "On.update"},
     S::On},
    {"ASwitchFromAStartLeavesTheNewerStateCurrent",
     [](Rig& r) {
       r.M().SetState(S::Bounce);
       r.M().StateUpdate();
     },
     {"Bounce.start", "Bounce.end", "On.start", "On.update"},
     S::On},
    {"AStateThatSwitchesFromItsStepLivesUntilTheStepReturns",
     [](Rig& r) {
       r.M().SetState(S::Flicker);
       r.M().StateUpdate();
       r.M().StateUpdate();
     },
     {"Flicker.start", "Flicker.update", "Flicker.end", "Off.start", "Flicker.after switch", "Off.update"},
     S::Off},
    {"AStateThatSwitchesFromAnEventLivesUntilTheHandlerReturns",
     [](Rig& r) {
       r.M().SetState(S::Tap);
       r.M().Send(&ALampState::OnTap, 2);
       r.M().Send(&ALampState::OnTap, 3);
     },
     {"Tap.start", "Tap.tap 2", "Tap.end", "On.start", "Tap.after switch", "On.tap 3"},
     S::On},
    {"AStateThatSwitchesFromItsEndIsEndedOnceAndSoIsTheOneItMade",
     [](Rig& r) {
       r.M().SetState(S::Cling);
       r.M().SetState(S::Off);
     },
     {"Cling.start", "Cling.end", "On.start", "On.end", "Off.start"},
     S::Off},
    {"ADestroyedMachineEndsItsStateOnce",
     [](Rig& r) {
       r.M().SetState(S::On);
       r.machine.reset();
     },
     {"On.start", "On.end"},
     S::None},
    {"AMachineEndedBeforeItIsDestroyedEndsNothingMore",
     [](Rig& r) {
       r.M().SetState(S::On);
       r.M().End();
       r.M().StateUpdate();
       r.machine.reset();
     },
     {"On.start", "On.end"},
     S::None},
    {"ResetEndsTheStateAndGoesBackToNeutral",
     [](Rig& r) {
       r.M().SetState(S::On);
       r.M().Reset();
     },
     {"On.start", "On.end", "None.start"},
     S::None},
    {"AValueTheFactoryDoesNotTakeMakesNoSwitch",
     [](Rig& r) {
       r.M().SetState(S::On);
       r.M().SetState(S::Nowhere);
     },
     {"On.start"},
     S::On},
};

TEST(StateMachineTest, TheToyMachineFollowsTheSwitchingRules) {
  for (const Case& c : kCases) {
    Rig rig;
    gMachine = rig.machine.get();
    c.play(rig);
    EXPECT_EQ(rig.lamp.trace, c.trace) << c.name;
    if (rig.machine) {
      EXPECT_EQ(rig.M().StateNow(), c.now) << c.name;
    }
    rig.machine.reset();
    gMachine = nullptr;
  }
}

}  // namespace
