#pragma once
// The boot scene's loading screen: a canvas with the game's name and a row of bird
// pictures that light up as the progress bar.
namespace engine {
class Scene;
}

namespace game {

constexpr int kLoadingBirdSteps = 8;

// Builds the loading object (SceneLoaderAsync and PreLoadSystem on it) into the scene.
void BuildLoadingScreen(engine::Scene& scene);

}  // namespace game
