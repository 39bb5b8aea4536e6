#pragma once
// The engine test scene: a draggable feather (sprite, collider, trail, a particle puff on
// release), a button that counts taps, a slider that sizes the feather, and labels in
// Latin and CJK fonts. It shows the engine working in the window and gives scenario
// tests something to drive until the game's own scenes exist.
#include "app/GameContent.h"

namespace app {

class EngineTestScene final : public GameContent {
 public:
  void Install(engine::Engine& engine) override;
  void Dump(engine::Engine& engine, nlohmann::json& out) override;
};

}  // namespace app
