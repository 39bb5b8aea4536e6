#pragma once
// A new game in the null renderer, started as the player sees it: the loading screen over
// and a second of the board behind it.
#include <malloc.h>

#include <filesystem>
#include <memory>
#include <string>

#include "app/GameInstance.h"
#include "engine/Engine.h"
#include "game/scene/GameSystem.h"

namespace bench {

// As the executable does: large buffers are mapped on their own and go back when freed.
[[maybe_unused]] inline const bool kMappedLargeBuffers = mallopt(M_MMAP_THRESHOLD, 1 << 20) == 1;

inline constexpr double kStep = 1.0 / 60;

// A fresh data folder of that name under the system's temporary folder.
inline std::unique_ptr<app::GameInstance> StartedGame(const std::string& folderName) {
  const auto folder = std::filesystem::temp_directory_path() / folderName;
  std::filesystem::remove_all(folder);
  std::filesystem::create_directories(folder);
  app::InstanceSetup setup;
  setup.options.headless = true;
  setup.options.seed = 1;
  setup.catalog = FEATHERLOOP_DEFAULT_CATALOG;
  setup.dataFolder = folder;
  auto game = std::make_unique<app::GameInstance>(std::move(setup));
  for (int i = 0; i < 600 && !(game::GameSystem::HasInstance() && game::GameSystem::Instance()->IsStarted()); ++i)
    game->Engine().Tick(kStep);
  for (int i = 0; i < 60; ++i) game->Engine().Tick(kStep);
  return game;
}

}  // namespace bench
