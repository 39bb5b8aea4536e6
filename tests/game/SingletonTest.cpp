/*
 * Checks how long the two kinds of service live: a plain one until the registry is reset, a scene
 * one until its object is destroyed. The registry is shared by the whole process, so it is emptied
 * before and after each test.
 */
#include <gtest/gtest.h>

#include "../support/EngineFixture.h"
#include "game/core/Singleton.h"
#include "game/core/SingletonMono.h"

namespace {

struct CounterService : game::Singleton<CounterService> {
  int value = 0;
};

struct StationService : game::SingletonMono<StationService> {};

class SingletonTest : public testing_support::EngineFixture {
 protected:
  void SetUp() override {
    EngineFixture::SetUp();
    game::SingletonRegistry::ResetAll();
  }
  void TearDown() override {
    engine_.reset();
    game::SingletonRegistry::ResetAll();
  }
};

TEST_F(SingletonTest, PlainServicesLiveUntilReset) {
  CounterService::Instance().value = 5;
  EXPECT_EQ(CounterService::Instance().value, 5);
  game::SingletonRegistry::ResetAll();
  EXPECT_FALSE(CounterService::HasInstance());
  // Asking again makes a new service, so the 5 is gone and value starts at 0.
  EXPECT_EQ(CounterService::Instance().value, 0);
}

TEST_F(SingletonTest, SceneServicesAreFoundInTheScenesOrMadeOnAnObjectNamedAfterTheType) {
  engine::Scene& scene = NewScene();
  auto* placed = scene.CreateRoot("Stations")->AddComponent<StationService>();
  EXPECT_EQ(StationService::Instance(), placed);
  game::SingletonRegistry::ResetAll();
  E().scenes.Destroy(placed->Object());
  // The frame lets the destroyed object leave the scene, so the lookup below has to make a new
  // one.
  Tick();
  StationService* made = StationService::Instance();
  ASSERT_NE(made, nullptr);
  EXPECT_EQ(made->Object().Name(), "StationService");
  EXPECT_EQ(StationService::Instance(), made);
  // Destroying the object forgets the instance.
  E().scenes.Destroy(made->Object());
  EXPECT_FALSE(StationService::HasInstance());
}

}  // namespace
