#include "app/GameInstance.h"

#include <chrono>

#include "app/CatalogLocation.h"
#include "engine/core/ShiftedWallClock.h"
#include "engine/platform/ExecutableFolder.h"
#include "game/core/Singleton.h"

namespace app {

std::filesystem::path GameInstance::CatalogFolder(const Options& options) {
  if (!options.catalog.empty()) return options.catalog;
  return CatalogNear(engine::ExecutableFolder());
}

GameInstance::GameInstance(InstanceSetup setup) {
  engine::EngineConfig config;
  config.catalogRoot = setup.catalog;
  config.dataFolder = setup.dataFolder;
  config.seed =
      setup.options.seed.value_or(static_cast<uint64_t>(std::chrono::steady_clock::now().time_since_epoch().count()));
  config.reproducible = setup.options.seed.has_value();
  config.deterministicLoads = setup.options.headless;
  config.developmentMode = setup.options.dev;
  // The harness dumps the events of its run; they still reach the file in the data folder.
  config.recordAnalytics = setup.options.headless;
  config.wallClock = std::move(setup.clock);
  // A window started with --now lives at that time from its first frame on.
  if (!config.wallClock && setup.options.now)
    config.wallClock =
        std::make_unique<engine::ShiftedWallClock>(*setup.options.now, std::make_unique<engine::SystemWallClock>());
  config.renderBackend = std::move(setup.renderer);
  config.audioBackend = std::move(setup.audio);
  config.urlOpener = std::move(setup.urlOpener);
  config.shareSheet = std::move(setup.shareSheet);
  config.clipboard = std::move(setup.clipboard);
  config.houseAds = setup.options.houseAds;
  config.houseAds.choice = setup.options.adsChoice.value_or(
      setup.options.headless ? engine::HouseAdsSettings::Choice::Watch : engine::HouseAdsSettings::Choice::Player);
  config.device = engine::DeviceInfo::Detect(setup.options.screen);
  if (!setup.options.lang.empty())
    config.device.systemLanguage = engine::DeviceInfo::NormalizeLocale(setup.options.lang);
  // Every service starts from nothing, as in a new process.
  game::SingletonRegistry::ResetAll();
  engine_ = std::make_unique<engine::Engine>(std::move(config));
  content_ = MakeContent(setup.options);
  content_->Install(*engine_);
}

GameInstance::~GameInstance() {
  engine_->scenes.UnloadAll();
  game::SingletonRegistry::ResetAll();
  content_.reset();
  engine_.reset();
}

}  // namespace app
