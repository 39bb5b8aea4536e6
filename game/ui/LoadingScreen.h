#pragma once
// The boot scene's loading screen: a canvas with the game's name and a row of bird
// pictures that light up as the progress bar.
#include <vector>

namespace engine {
class Canvas;
class Image;
class Scene;
class SceneObject;
}  // namespace engine

namespace game {

constexpr int kLoadingBirdSteps = 8;

// What the boot sequence drives on the loading screen.
struct LoadingScreenParts {
  engine::SceneObject* root = nullptr;
  engine::Canvas* canvas = nullptr;
  engine::SceneObject* title = nullptr;
  std::vector<engine::Image*> birdSteps;
};

// Builds the loading screen's object into the scene; the boot scene puts the loader on it.
LoadingScreenParts BuildLoadingScreen(engine::Scene& scene);

}  // namespace game
