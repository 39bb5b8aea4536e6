#pragma once
// An engine with an empty game scene, a settings store of the test's own and the player
// data loaded from it (a new game unless the test put a save there first).
#include "EngineFixture.h"
#include "game/core/Singleton.h"
#include "game/save/PlayerDataSystem.h"
#include "game/save/SettingsSystem.h"

namespace testing_support {

class GameDataFixture : public EngineFixture {
 protected:
  void SetUp() override {
    EngineFixture::SetUp();
    game::SingletonRegistry::ResetAll();
    game::SettingsSystem::UseStore(&store);
    E().scenes.Register(1, "Game", [](engine::Scene&) {});
    E().scenes.LoadSceneNow(1);
    game::PlayerDataSystem::Instance().Init();
  }
  void TearDown() override {
    game::SingletonRegistry::ResetAll();
    engine_.reset();
    game::SettingsSystem::UseStore(nullptr);
  }
  engine::SettingsStore store;
};

}  // namespace testing_support
