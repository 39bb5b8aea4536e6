/*
 * Checks the game's update loop and the state machine its objects use. Tickers write their names
 * into a shared trace, so the order of a pass, and any entry skipped or called twice, shows up as
 * a list of strings. Some tests run the loop through an engine tick to prove it is subscribed to
 * the frame; others call UpdateDo directly to get exactly one pass. The walk goes from the last
 * entry to the first, and most of the cases change the list while it is under way. The state tests
 * trace start, update and end in the same manner.
 */
#include <gtest/gtest.h>

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "../support/EngineFixture.h"
#include "game/core/IState.h"
#include "game/core/UpdateSystem.h"

namespace {

using game::UpdateSystem;

struct Ticker : game::iUpdate {
  std::string name;
  // Not owned: the fixture's trace, shared by the tickers of a test so that their order can be
  // compared.
  std::vector<std::string>* trace;
  bool active = true, enabled = true;
  std::function<void()> onTick;
  Ticker(std::string n, std::vector<std::string>* t) : name(std::move(n)), trace(t) {}
  bool IsEnable() const override { return enabled; }
  bool IsActive() const override { return active; }
  void UpdateDo() override {
    // The name is written before onTick runs, so an entry that removes itself still shows in that
    // pass.
    trace->push_back(name);
    if (onTick) onTick();
  }
};

class UpdateSystemTest : public testing_support::EngineFixture {
 protected:
  void SetUp() override {
    EngineFixture::SetUp();
    game::SingletonRegistry::ResetAll();
    NewScene();
    system = UpdateSystem::Instance();
    // Without this tick the loop would not yet be subscribed, and tests that rely on engine ticks
    // would see an empty trace.
    Tick();  // starts: subscribes to the frame
  }
  void TearDown() override {
    engine_.reset();
    game::SingletonRegistry::ResetAll();
  }
  UpdateSystem* system = nullptr;
  std::vector<std::string> trace;
};

TEST_F(UpdateSystemTest, TicksFromTheLastRegisteredToTheFirstEveryFrame) {
  Ticker a("a", &trace), b("b", &trace), c("c", &trace);
  for (auto* t : {&a, &b, &c}) system->AddToList(t);
  Tick();
  EXPECT_EQ(trace, (std::vector<std::string>{"c", "b", "a"}));
}

TEST_F(UpdateSystemTest, RegisteringTwiceKeepsOneEntryAndRemovingAStrangerDoesNothing) {
  Ticker a("a", &trace), stranger("x", &trace);
  system->AddToList(&a);
  system->AddToList(&a);
  system->RemoveFormList(&stranger);
  EXPECT_EQ(system->Count(), 1u);
  system->UpdateDo();
  EXPECT_EQ(trace, (std::vector<std::string>{"a"}));
}

TEST_F(UpdateSystemTest, AnEntryThatRemovesItselfIsNotCalledAgainAndEarlierOnesStillTick) {
  Ticker a("a", &trace), b("b", &trace), c("c", &trace);
  // b sits at index 1. Taking it out shifts only c, which has already ticked, so a at index 0 is
  // still reached.
  b.onTick = [&] { system->RemoveFormList(&b); };
  for (auto* t : {&a, &b, &c}) system->AddToList(t);
  system->UpdateDo();
  EXPECT_EQ(trace, (std::vector<std::string>{"c", "b", "a"}));
  trace.clear();
  system->UpdateDo();
  EXPECT_EQ(trace, (std::vector<std::string>{"c", "a"}));
}

TEST_F(UpdateSystemTest, TheLastEntryRemovingItselfAndAnotherIsHarmless) {
  Ticker a("a", &trace), b("b", &trace), c("c", &trace);
  // Two of three entries go during the first call, which leaves a alone at index 0. The walk's
  // next index, 1, is then past the end of the list and must not be read.
  c.onTick = [&] {
    system->RemoveFormList(&c);
    system->RemoveFormList(&b);
  };
  for (auto* t : {&a, &b, &c}) system->AddToList(t);
  system->UpdateDo();
  EXPECT_EQ(trace, (std::vector<std::string>{"c", "a"}));
}

// An entry that takes earlier entries off the list during its own step (a runner called
// back removes its bird's ticker) used to shift itself under the walk and tick twice.
struct RemovalCase {
  const char* name;
  // A letter from 'a' to 'd', turned into an index by subtracting 'a', so 'd' picks the fourth
  // ticker.
  char remover;
  const char* removed;  // the entries it takes off during its step
  // The names expected in the pass with the removals, then in the one after it.
  std::vector<std::string> firstPass, secondPass;
};

TEST_F(UpdateSystemTest, AnEntryRemovingOthersDuringItsStepTicksOnceAndTheRestKeepTheirOrder) {
  // Take c removing a from a, b, c, d: the list becomes b, c, d and c moves from index 2 to 1. A
  // walk that simply went on to index 1 would call c again, whereas the expected pass is d, c, b.
  const RemovalCase cases[] = {
      {"last removes the first", 'd', "a", {"d", "c", "b"}, {"d", "c", "b"}},
      {"last removes the one below it", 'd', "c", {"d", "b", "a"}, {"d", "b", "a"}},
      {"middle removes the first", 'c', "a", {"d", "c", "b"}, {"d", "c", "b"}},
      {"last removes two earlier ones", 'd', "ab", {"d", "c"}, {"d", "c"}},
      {"last removes itself and an earlier one", 'd', "db", {"d", "c", "a"}, {"c", "a"}},
      {"second removes the first", 'b', "a", {"d", "c", "b"}, {"d", "c", "b"}},
  };
  for (const RemovalCase& c : cases) {
    trace.clear();
    Ticker a("a", &trace), b("b", &trace), cc("c", &trace), d("d", &trace);
    Ticker* all[] = {&a, &b, &cc, &d};
    Ticker* remover = all[c.remover - 'a'];
    // Limits the removals to the first pass, so the second one shows the list they left behind.
    bool once = true;
    remover->onTick = [&] {
      if (!once) return;
      once = false;
      for (const char* r = c.removed; *r; ++r) system->RemoveFormList(all[*r - 'a']);
    };
    for (Ticker* t : all) system->AddToList(t);
    system->UpdateDo();
    EXPECT_EQ(trace, c.firstPass) << c.name;
    trace.clear();
    system->UpdateDo();
    EXPECT_EQ(trace, c.secondPass) << c.name;
    // The tickers die at the end of this loop body while the system lives on, so their pointers
    // must leave its list. Removing one that is already gone does nothing.
    for (Ticker* t : all) system->RemoveFormList(t);
  }
}

TEST_F(UpdateSystemTest, InactiveOrDisabledEntriesStayRegisteredAndResume) {
  Ticker a("a", &trace), b("b", &trace);
  system->AddToList(&a);
  system->AddToList(&b);
  // Either flag alone is enough to skip an entry. Both are asked again in each pass, so a resumes
  // without being registered anew.
  a.active = false;
  b.enabled = false;
  system->UpdateDo();
  EXPECT_TRUE(trace.empty());
  EXPECT_EQ(system->Count(), 2u);
  a.active = true;
  system->UpdateDo();
  EXPECT_EQ(trace, (std::vector<std::string>{"a"}));
}

TEST_F(UpdateSystemTest, SurvivesASceneChangeAndIsTheOneFoundLater) {
  E().scenes.Register(5, "Other", [](engine::Scene&) {});
  E().scenes.LoadSceneNow(5);
  Ticker a("a", &trace);
  UpdateSystem::Instance()->AddToList(&a);
  EXPECT_EQ(UpdateSystem::Instance(), system);
  // Ticking the engine, not the system, shows that the subscription to the frame also outlived the
  // scene.
  Tick();
  EXPECT_EQ(trace, (std::vector<std::string>{"a"}));
}

// A registration is the object's place in the loop: the object leaves the loop when it
// lets go of it, and registering again keeps its one entry where it is.
TEST_F(UpdateSystemTest, AnObjectTicksExactlyAsLongAsItHoldsItsRegistration) {
  Ticker a("a", &trace), b("b", &trace), c("c", &trace);
  game::UpdateRegistration ra = system->Register(&a);
  std::optional<game::UpdateRegistration> rb(system->Register(&b));
  std::optional<game::UpdateRegistration> rc(system->Register(&c));
  *rb = system->Register(&b);  // a bird whose data is set again
  // The assignment above released the registration rb held before. That must not take b off the
  // list, nor move it from its place between a and c.
  system->UpdateDo();
  EXPECT_EQ(trace, (std::vector<std::string>{"c", "b", "a"}));
  // The move leaves rc holding nothing, so resetting it below must not take c off the list;
  // handedOn keeps c ticking.
  game::UpdateRegistration handedOn = std::move(*rc);
  rc.reset();
  rb.reset();
  trace.clear();
  system->UpdateDo();
  EXPECT_EQ(trace, (std::vector<std::string>{"c", "a"}));
  ra.Reset();  // a bird leaving the board
  // Assigning an empty registration releases the one held, just as Reset does.
  handedOn = {};
  EXPECT_EQ(system->Count(), 0u);
}

TEST_F(UpdateSystemTest, ARegistrationThatOutlivesTheLoopsObjectDoesNothing) {
  Ticker a("a", &trace);
  game::UpdateRegistration r = system->Register(&a);
  E().scenes.Destroy(system->Object());
  Tick();  // the loop's object is freed
  // The registration has to notice by itself that the loop is gone, since nothing reset it. Reset
  // must then not reach for the freed list.
  EXPECT_FALSE(r.IsActive());
  r.Reset();
}

// --- The state-machine shape -------------------------------------------------------------

struct Owner : game::IStateObject {
  std::vector<std::string> trace;
  game::IStateContext context;
};

struct NamedState : game::IState {
  std::string name;
  std::function<void()> onUpdate;
  NamedState(Owner* o, std::string n) : IState(o), name(std::move(n)) {}
  // The downcast holds because the constructor accepts only an Owner.
  Owner& O() { return *static_cast<Owner*>(StateObject); }
  void StateStart() override { O().trace.push_back(name + ".start"); }
  void StateUpdate() override {
    O().trace.push_back(name + ".update");
    if (onUpdate) onUpdate();
  }
  void StateEnd() override { O().trace.push_back(name + ".end"); }
};

TEST(StateContextTest, SwitchingEndsTheOldStateBeforeStartingTheNew) {
  Owner o;
  o.context.SetState(std::make_unique<NamedState>(&o, "Idle"));
  o.context.SetState(std::make_unique<NamedState>(&o, "Drag"));
  o.context.StateUpdate();
  EXPECT_EQ(o.trace, (std::vector<std::string>{"Idle.start", "Idle.end", "Drag.start", "Drag.update"}));
}

TEST(StateContextTest, AnEmptyStateEndsTheCurrentOneAndUpdatesDoNothing) {
  Owner o;
  o.context.SetState(std::make_unique<NamedState>(&o, "Idle"));
  // A null state is a valid way to stop the machine: Idle still gets its end call, and the update
  // that follows finds nothing to run.
  o.context.SetState(nullptr);
  o.context.StateUpdate();
  EXPECT_EQ(o.trace, (std::vector<std::string>{"Idle.start", "Idle.end"}));
  EXPECT_EQ(o.context.State(), nullptr);
}

TEST(StateContextTest, AStateMaySwitchTheMachineFromItsOwnUpdate) {
  Owner o;
  auto idle = std::make_unique<NamedState>(&o, "Idle");
  // This closure is stored inside the Idle state itself, so freeing that state during SetState
  // would destroy the function while it runs. Merging starts within the switch but gets its first
  // update only from the next StateUpdate.
  idle->onUpdate = [&o] {
    o.context.SetState(std::make_unique<NamedState>(&o, "Merging"));
    o.trace.push_back("after switch");  // the old state object is still alive here
  };
  o.context.SetState(std::move(idle));
  o.context.StateUpdate();
  o.context.StateUpdate();
  EXPECT_EQ(o.trace, (std::vector<std::string>{"Idle.start", "Idle.update", "Idle.end", "Merging.start", "after switch",
                                               "Merging.update"}));
}

}  // namespace
