#pragma once
// One run of the game, as a new process would have it: an engine with every service,
// the content installed and its first scene loading. Destroying the instance drops
// everything at once, writing nothing (what a killed process does); Quit first delivers
// the quit event, so the save on quit runs.
#include <filesystem>
#include <memory>

#include "app/CommandLine.h"
#include "app/GameContent.h"
#include "engine/Engine.h"

namespace app {

struct InstanceSetup {
  Options options;
  std::filesystem::path catalog;
  std::filesystem::path dataFolder;
  // None: the system clock, or with options.now one that starts there and runs on.
  std::unique_ptr<engine::IWallClock> clock;
  std::unique_ptr<engine::IRenderBackend> renderer;
  std::unique_ptr<engine::IAudioBackend> audio;
  // The phone's services; the headless ones (which only record) when not given.
  std::unique_ptr<engine::IUrlOpener> urlOpener;
  std::unique_ptr<engine::IShareSheet> shareSheet;
  std::unique_ptr<engine::IClipboard> clipboard;  // the in-memory one when not given
};

class GameInstance {
 public:
  explicit GameInstance(InstanceSetup setup);
  ~GameInstance();
  GameInstance(const GameInstance&) = delete;
  GameInstance& operator=(const GameInstance&) = delete;

  engine::Engine& Engine() { return *engine_; }
  GameContent& Content() { return *content_; }
  void Quit() { engine_->lifecycle.Post(engine::LifecycleEvent::Quit); }

  // --catalog when given, else the catalog found from the executable's folder (beside it
  // in a build folder, under share/ when installed).
  static std::filesystem::path CatalogFolder(const Options& options);

 private:
  std::unique_ptr<engine::Engine> engine_;
  std::unique_ptr<GameContent> content_;
};

}  // namespace app
