#pragma once
// The engine of one run of the game: every module, owned in one place, and the frame
// tick (whose order is written down in core/FrameDriver.h). The window and the headless
// harness make one Engine each time the game starts; destroying it ends every scene,
// routine and load of that run.
#include <filesystem>
#include <memory>
#include <string>

#include "engine/anim/AnimationStage.h"
#include "engine/anim/TweenSystem.h"
#include "engine/assets/AssetCatalog.h"
#include "engine/audio/AudioChannel.h"
#include "engine/core/CurrentInstance.h"
#include "engine/core/FrameClock.h"
#include "engine/core/FrameDriver.h"
#include "engine/core/MainThreadQueue.h"
#include "engine/core/Random.h"
#include "engine/core/UpdateStream.h"
#include "engine/core/WallClock.h"
#include "engine/input/EventSystem.h"
#include "engine/physics/Physics2D.h"
#include "engine/platform/DeviceInfo.h"
#include "engine/platform/Lifecycle.h"
#include "engine/platform/PhoneServices.h"
#include "engine/render/Font.h"
#include "engine/render/RenderSystem.h"
#include "engine/scene/SceneManager.h"
#include "engine/scene/TemplateRegistry.h"
#include "engine/sched/Scheduler.h"
#include "engine/sched/Timers.h"
#include "engine/storage/SettingsStore.h"

namespace engine {

struct EngineConfig {
  std::filesystem::path catalogRoot;
  std::filesystem::path dataFolder;
  uint64_t seed = 1;
  bool deterministicLoads = false;
  bool developmentMode = false;                   // --dev: the game keeps its save slots as plain files
  std::unique_ptr<IWallClock> wallClock;          // default: the system clock
  std::unique_ptr<IRenderBackend> renderBackend;  // default: the null backend
  std::unique_ptr<IAudioBackend> audioBackend;    // default: the null backend
  std::unique_ptr<IUrlOpener> urlOpener;          // default: records only (headless)
  std::unique_ptr<IShareSheet> shareSheet;        // default: records only (headless)
  DeviceInfo device;
};

class Engine final : public CurrentInstance<Engine>, private IFrameStages {
 public:
  explicit Engine(EngineConfig config);
  ~Engine() override;
  Engine(const Engine&) = delete;
  Engine& operator=(const Engine&) = delete;

  void Tick(double realSeconds) { driver_.Tick(realSeconds); }
  void SetScreenSize(Vec2i size);

  const DeviceInfo& Device() const { return device_; }
  const std::filesystem::path& DataFolder() const { return dataFolder_; }
  bool IsDevelopmentMode() const { return developmentMode_; }
  // The window loop caps its frame rate here; the headless harness steps at 1/60 s anyway.
  void SetTargetFrameRate(int fps) { targetFrameRate_ = fps > 0 ? fps : 60; }
  int TargetFrameRate() const { return targetFrameRate_; }
  IWallClock& WallClock() { return *wallClock_; }
  SettingsStore& Settings();

 private:
  FontLibrary fontLibrary_;
  std::unique_ptr<IAudioBackend> audioBackend_;  // before the channels that play on it

 public:
  FrameClock clock;
  Random random;
  MainThreadQueue mainThread;
  Lifecycle lifecycle;
  PhoneServices phone;
  RenderSystem render;
  AudioChannel music;
  AudioChannel sounds;
  AssetCatalog assets;
  Physics2D physics;
  EventSystem input;
  AnimationStage animation;
  TweenSystem tweens;
  TimerQueue timers;
  Scheduler scheduler;
  UpdateStream updates;
  TemplateRegistry templates;
  SceneManager scenes;

  IAudioBackend& Audio() { return *audioBackend_; }

 private:
  bool LifecycleEvents() override;
  void PlatformEvents() override;
  void FixedStep() override;
  void UpdatePass() override;
  void Routines() override;
  void Animation() override;
  void Timers() override;
  void Render() override;
  void EndOfFrame() override;

  std::unique_ptr<IWallClock> wallClock_;
  std::unique_ptr<SettingsStore> settings_;
  DeviceInfo device_;
  std::filesystem::path dataFolder_;
  bool developmentMode_;
  int targetFrameRate_ = 60;
  FrameDriver driver_;
};

}  // namespace engine
