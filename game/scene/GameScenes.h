#pragma once
// The game's two scenes: the boot scene (build index 0) with the loading screen, and the
// game scene (build index 1) with GameSystem and, as they come, the board, track and HUD.
namespace engine {
class Engine;
}

namespace game {

// Registers both scenes and the templates they use on a fresh engine.
void RegisterGameScenes(engine::Engine& engine);

}  // namespace game
