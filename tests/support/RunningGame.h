#pragma once
// The whole game from a save, as the harness runs it (headless, a virtual wall clock that
// goes on with the frames, sixty to the second), for tests that reach into the running
// services between frames.
#include <filesystem>
#include <memory>
#include <string>

#include "EngineFixture.h"
#include "app/GameInstance.h"
#include "app/harness/UiTarget.h"
#include "engine/core/WallClock.h"
#include "engine/storage/SettingsStore.h"
#include "engine/ui/RectTransform.h"
#include "game/scene/GameSystem.h"

namespace testing_support {

class RunningGame {
 public:
  static constexpr const char* kStart = "2026-12-23T09:00:00+09:00";

  // saveText empty: a new game. screen: the screen's size in pixels (none: the default).
  RunningGame(const std::string& name, const std::string& saveText, engine::Vec2i screen = {}) {
    folder_ = FreshFolder(name);
    if (!saveText.empty()) {
      engine::SettingsStore store((folder_ / "settings.db").string());
      store.SetString("GameSave1", saveText);
      store.SetString("GameSave2", saveText);
    }
    app::InstanceSetup setup;
    setup.options.headless = true;
    setup.options.seed = 7;
    setup.options.lang = "en_US";
    if (screen.x > 0 && screen.y > 0) setup.options.screen = screen;
    setup.catalog = BuiltCatalog();
    setup.dataFolder = folder_;
    auto clock = std::make_unique<engine::VirtualWallClock>(*engine::DateTime::ParseIso8601(kStart));
    clock_ = clock.get();
    setup.clock = std::move(clock);
    game_ = std::make_unique<app::GameInstance>(std::move(setup));
    for (int i = 0; i < 600 && !Started(); ++i) Frames(1);
  }
  ~RunningGame() {
    game_.reset();
    std::filesystem::remove_all(folder_);
  }

  bool Started() const { return game::GameSystem::HasInstance() && game::GameSystem::Instance()->IsStarted(); }
  void Frames(int n) {
    for (int i = 0; i < n; ++i) {
      clock_->Advance(1.0 / 60);
      game_->Engine().Tick(1.0 / 60);
    }
  }
  void Seconds(double s) { Frames(int(s * 60 + 0.5)); }
  // The wall clock jumps (the phone slept, or its clock was set).
  void Jump(double seconds) { clock_->Advance(seconds); }
  void Lifecycle(engine::LifecycleEvent event) {
    game_->Engine().lifecycle.Post(event);
    Frames(1);
  }
  // A tap on the UI object at that path, as the harness's press makes it; false when there
  // is no such object to tap.
  bool Press(std::string_view path) {
    engine::SceneObject* o = app::FindTappable(Engine().scenes, path);
    auto* rect = o ? o->GetComponent<engine::RectTransform>() : nullptr;
    if (!rect) return false;
    Engine().input.PushPointer(engine::PointerAction::Down, 0, rect->ScreenCenter());
    Engine().input.PushPointer(engine::PointerAction::Up, 0, rect->ScreenCenter());
    Frames(1);
    return true;
  }
  engine::DateTime Now() const { return clock_->Now(); }
  engine::Engine& Engine() { return game_->Engine(); }

 private:
  std::filesystem::path folder_;
  engine::VirtualWallClock* clock_ = nullptr;
  std::unique_ptr<app::GameInstance> game_;
};

}  // namespace testing_support
