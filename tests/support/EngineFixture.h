#pragma once
// A whole engine on null backends, for tests that need scenes, input and the frame order.
#include <gtest/gtest.h>

#include <filesystem>
#include <memory>

#include "engine/Engine.h"

namespace testing_support {

inline std::filesystem::path BuiltCatalog() { return FEATHERLOOP_DEFAULT_CATALOG; }

// A fresh, empty folder under the system's temporary folder.
inline std::filesystem::path FreshFolder(const std::string& name) {
  const auto dir =
      std::filesystem::temp_directory_path() / ("featherloop-test-" + name + "-" + std::to_string(::getpid()));
  std::filesystem::remove_all(dir);
  std::filesystem::create_directories(dir);
  return dir;
}

class EngineFixture : public ::testing::Test {
 protected:
  void SetUp() override { engine_ = MakeEngine(BuiltCatalog(), MakeAudio()); }
  void TearDown() override { engine_.reset(); }

  // The engine's sound backend; the null one unless a test hears the mix.
  virtual std::unique_ptr<engine::IAudioBackend> MakeAudio() { return nullptr; }

  static std::unique_ptr<engine::Engine> MakeEngine(const std::filesystem::path& catalog,
                                                    std::unique_ptr<engine::IAudioBackend> audio = nullptr) {
    engine::EngineConfig config;
    config.audioBackend = std::move(audio);
    config.catalogRoot = catalog;
    config.deterministicLoads = true;
    config.seed = 42;
    config.device.screenSize = {1080, 1920};
    return std::make_unique<engine::Engine>(std::move(config));
  }

  engine::Engine& E() { return *engine_; }
  void Tick(int frames = 1) {
    for (int i = 0; i < frames; ++i) engine_->Tick(1.0 / 60);
  }
  // The test scene, loaded on first use.
  engine::Scene& NewScene() {
    if (engine::Scene* active = E().scenes.ActiveScene(); active && active->BuildIndex() == 100) return *active;
    if (!E().scenes.HasScene(100)) E().scenes.Register(100, "Test", [](engine::Scene&) {});
    return *E().scenes.LoadSceneNow(100);
  }
  engine::SceneObject* Camera(engine::Scene& s) {
    engine::SceneObject* cam = s.CreateRoot("Camera");
    cam->AddComponent<engine::Camera>()->orthographicSize = 9.6f;
    return cam;
  }

  std::unique_ptr<engine::Engine> engine_;
};

}  // namespace testing_support
