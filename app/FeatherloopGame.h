#pragma once
// The game itself as the executable runs it: the boot scene first, then the game scene.
#include "app/GameContent.h"

namespace app {

class FeatherloopGame final : public GameContent {
 public:
  explicit FeatherloopGame(bool cheats = false) : cheats_(cheats) {}
  // The cheat switch of the run, then the scenes.
  void Install(engine::Engine& engine) override;
  // Adds: started, loading, save (the player-data tree as the game holds it), settings
  // (every settings-store key) and language.
  void Dump(engine::Engine& engine, nlohmann::json& out) override;
  std::optional<engine::Vec3> Target(engine::Engine& engine, const std::string& what, int index) override;

 private:
  bool cheats_;
};

}  // namespace app
