/*
 * Runs the box spawner's cycle: a random wait, a roll between the bonus object and a box, then the
 * wait again. Each step passes control on by calling SetState on the cloner; the bonus and box
 * steps do so at the end of their own StateStart. The routines that span frames hold an
 * engine::Ref and look the cloner up again after each frame, ending quietly once it is gone.
 */
#include "engine/Engine.h"
#include "engine/core/Log.h"
#include "engine/scene/Ref.h"
#include "game/board/BirdCloner.h"
#include "game/board/states/BirdClonerStateBonus.h"
#include "game/board/states/BirdClonerStateCloneBox.h"
#include "game/board/states/BirdClonerStateRandom.h"
#include "game/board/states/BirdClonerStateWait.h"
#include "game/core/Common.h"
#include "game/resources/PoolSystem.h"
#include "game/resources/ResourceStation.h"
#include "game/save/PlayerDataSystem.h"
#include "game/scene/GameSystem.h"
#include "game/tables/BirdTable.h"
#include "game/tables/SmallTables.h"
#include "game/track/BonusObject.h"

namespace game {

namespace {

// The wait counts the frame's scaled time: it pauses with the game and in the background.
engine::Async<void> WaitThenDecide(engine::Ref<BirdCloner> ref) {
  engine::Engine& e = *engine::Engine::Current();
  const float waitTime =
      Common::CheckValid_Float(e.random.Range(BirdClonerStateWait::WaitMin, BirdClonerStateWait::WaitMax),
                               BirdClonerStateWait::WaitMin, BirdClonerStateWait::WaitMax);
  float timer = 0;
  while (timer < waitTime) {
    co_await engine::NextFrame{};
    const BirdCloner* cloner = ref.Get();
    if (!cloner) co_return;
    // Stopped frames add nothing but keep what has been counted: 10 s into an 18 s wait, 8 s
    // remain however long the stop lasts.
    if (!cloner->IsStopRunTime) timer += e.clock.DeltaTime();
  }
  // Keep this last: leaving Wait stops the routine that is running here.
  if (BirdCloner* cloner = ref.Get()) cloner->SetState(eBirdClonerState::Random);
}

engine::Async<void> DecideWhenRunning(engine::Ref<BirdCloner> ref, void (*decide)(BirdCloner*)) {
  for (;;) {
    BirdCloner* cloner = ref.Get();
    if (!cloner) co_return;
    if (!cloner->IsStopRunTime) {
      decide(cloner);
      co_return;
    }
    co_await engine::NextFrame{};
  }
}

void DecideNow(BirdCloner* cloner) {
  const float v = engine::Engine::Current()->random.Range(0.0f, 1.0f);
  // A draw of exactly 0.3 still gives the bonus; 0.31 gives a box.
  cloner->SetState(v <= 0.3f ? eBirdClonerState::Bonus : eBirdClonerState::CloneBox);
}

// The parent is handed to the pool before the first wait; nothing of it crosses one.
engine::Async<void> LaunchBonus(engine::SceneObject* parent) {
  BonusObject* bonus =
      co_await PoolSystem::Instance()->Get<BonusObject>(eBundle::Game, "BonusObject", ".prefab", parent);
  bonus->Show();
}

}  // namespace

void BirdClonerStateWait::StateStart() {
  waiting_ = engine::Engine::Current()->scheduler.Start(WaitThenDecide(engine::Ref(*Cloner)));
}

void BirdClonerStateRandom::StateStart() {
  if (!Cloner->IsStopRunTime) return Decide();
  postponed_ = engine::Engine::Current()->scheduler.Start(DecideWhenRunning(engine::Ref(*Cloner), &DecideNow));
}
void BirdClonerStateRandom::Decide() { DecideNow(Cloner); }

void BirdClonerStateBonus::StateStart() {
  // Detached because the next line leaves this state, while the bonus object may still be loading.
  engine::Engine::Current()->scheduler.StartDetached(LaunchBonus(Cloner->Object().Parent()));
  Cloner->SetState(eBirdClonerState::Wait);
}

void BirdClonerStateCloneBox::SetTable() {
  BirdTable = ResourceStation::Instance().LoadedTable<game::BirdTable>();
  CloneTable = ResourceStation::Instance().LoadedTable<game::CloneTable>();
}

// Needs both tables set. The clone table's row is looked up by a bird level written as text; with
// a row of 2 to 5, Range gets 2 and 6, and the clamp turns a 6 into 5.
int BirdClonerStateCloneBox::RandomBirdLevel() const {
  const std::string maxLevel = std::to_string(BirdTable->Level(PlayerDataSystem::Instance().GetMaxBird()));
  const int min = CloneTable->Min(maxLevel), max = CloneTable->Max(maxLevel);
  return Common::CheckValid_Int(engine::Engine::Current()->random.Range(min, max + 1), min, max);
}

// With no free place the box of this cycle is dropped, not kept for later.
void BirdClonerStateCloneBox::StateStart() {
  SetTable();
  if (BirdTable && CloneTable) {
    if (const auto id = BirdTable->LevelToID(GameSystem::NowStage(), RandomBirdLevel()))
      Cloner->CloneBox(eBoxType::Common, *id, true);
  } else {
    engine::Log::Error("the box spawner has no bird or clone table");
  }
  // Reached on every path, so a missing table or a level without an ID costs one box and the cycle
  // goes on.
  Cloner->SetState(eBirdClonerState::Wait);
}

}  // namespace game
