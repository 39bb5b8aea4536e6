// A routine that outlives a frame holds its bird by checked reference: when the bird goes
// back to the pool meanwhile (and perhaps out again to a new use), the routine ends where
// it is. A fuse used to run on to its last step and bring a pooled bird back to life: it
// took the next bird's kind and joined the update loop again from inside the pool.
#include <gtest/gtest.h>

#include "../support/EngineFixture.h"
#include "game/birds/Bird.h"
#include "game/birds/MergeSteps.h"
#include "game/core/Singleton.h"
#include "game/core/UpdateSystem.h"
#include "game/resources/PoolSystem.h"
#include "game/resources/ResourceStation.h"
#include "game/save/PlayerDataSystem.h"
#include "game/save/SettingsSystem.h"
#include "game/scene/GameScenes.h"
#include "game/tables/BirdTable.h"
#include "game/tables/SmallTables.h"

namespace {

using namespace game;

class PooledRoutineTest : public testing_support::EngineFixture {
 protected:
  void SetUp() override {
    EngineFixture::SetUp();
    SingletonRegistry::ResetAll();
    SettingsSystem::UseStore(&store);
    RegisterGameScenes(E());
    board = NewScene().CreateRoot("Board");
    PlayerDataSystem::Instance().Init();
    ASSERT_NE(Await(ResourceStation::Instance().LoadJson<BirdTable>()), nullptr);
    ASSERT_NE(Await(ResourceStation::Instance().LoadJson<LevelColorTable>()), nullptr);
  }
  void TearDown() override {
    SingletonRegistry::ResetAll();
    engine_.reset();
    SettingsSystem::UseStore(nullptr);
  }
  template <class T>
  T* Await(engine::Async<T*> a) {
    for (int i = 0; i < 20 && a.IsPending(); ++i) Tick();
    return a.IsDone() ? a.Value() : nullptr;
  }
  Bird* NewBird(const std::string& id) {
    Bird* bird = Await(PoolSystem::Instance()->Get<Bird>(eBundle::Game, "Bird", ".prefab", board));
    bird->SetData(id, false);
    return bird;
  }
  engine::SettingsStore store;
  engine::SceneObject* board = nullptr;
};

TEST_F(PooledRoutineTest, AFuseWhoseBirdWentBackToThePoolEndsWithoutTouchingIt) {
  struct Case {
    const char* what;
    bool pooled;          // the bird goes back to the pool in the middle of its fuse
    const char* reuseAs;  // and is handed out again as this kind (nullptr: it stays in the pool)
    const char* idAfter;  // the kind the bird has once the fuse would have ended
    bool ticking;         // the bird is in the update loop then
  };
  const Case cases[] = {
      {"stays on the board", false, nullptr, "Bird1_2", true},
      {"waits in the pool", true, nullptr, "Bird1_1", false},
      {"is out again in a new use", true, "Bird1_5", "Bird1_5", true},
  };
  for (const Case& c : cases) {
    Bird* bird = NewBird("Bird1_1");
    engine::ScopedRoutine fuse = MergeSteps::StartFuse(*bird, "Bird1_2", eBirdState::Idle, 0.15f);
    Tick(12);  // the copies are parting
    if (c.pooled) bird->MoveOut();
    if (c.reuseAs) {
      ASSERT_EQ(NewBird(c.reuseAs), bird) << c.what;  // the pool hands the same object out
    }
    Tick(60);
    EXPECT_FALSE(fuse.IsActive()) << c.what;
    EXPECT_EQ(bird->ID, c.idAfter) << c.what;
    EXPECT_EQ(UpdateSystem::Instance()->Contains(bird), c.ticking) << c.what;
    if (!c.pooled || c.reuseAs) bird->MoveOut();
  }
}

}  // namespace
