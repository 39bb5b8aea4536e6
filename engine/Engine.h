#pragma once
// The engine of one run of the game: every module, owned in one place, and the frame
// tick (whose order is written down in core/FrameDriver.h). The window and the headless
// harness make one Engine each time the game starts; destroying it ends every scene,
// routine and load of that run.
#include <filesystem>
#include <memory>
#include <optional>
#include <string>

#include "engine/anim/AnimationStage.h"
#include "engine/anim/TweenSystem.h"
#include "engine/assets/AssetCatalog.h"
#include "engine/audio/AudioChannel.h"
#include "engine/core/CurrentInstance.h"
#include "engine/core/FrameChecks.h"
#include "engine/core/FrameClock.h"
#include "engine/core/FrameDriver.h"
#include "engine/core/MainThreadQueue.h"
#include "engine/core/Random.h"
#include "engine/core/UpdateStream.h"
#include "engine/core/WallClock.h"
#include "engine/input/EventSystem.h"
#include "engine/physics/Physics2D.h"
#include "engine/platform/DeviceInfo.h"
#include "engine/platform/HouseAds.h"
#include "engine/platform/IAdsSdk.h"
#include "engine/platform/IAnalytics.h"
#include "engine/platform/IClipboard.h"
#include "engine/platform/ILocalNotifications.h"
#include "engine/platform/Lifecycle.h"
#include "engine/platform/PhoneServices.h"
#include "engine/platform/RecordingAnalytics.h"
#include "engine/platform/ScreenEvents.h"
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
  bool reproducible = false;                      // --seed: identifiers made this run follow the seed too
  std::unique_ptr<IWallClock> wallClock;          // default: the system clock
  std::unique_ptr<IRenderBackend> renderBackend;  // default: the null backend
  std::unique_ptr<IAudioBackend> audioBackend;    // default: the null backend
  std::unique_ptr<IUrlOpener> urlOpener;          // default: records only (headless)
  std::unique_ptr<IShareSheet> shareSheet;        // default: records only (headless)
  std::unique_ptr<IClipboard> clipboard;          // default: one in memory (headless)
  // Default: "analytics.jsonl" in the data folder; without a data folder, a recording only.
  std::unique_ptr<IAnalytics> analytics;
  bool recordAnalytics = false;  // keep this run's events for the headless harness
  // The rewarded-video SDK; default: the house video, with these settings.
  std::unique_ptr<IAdsSdk> ads;
  HouseAdsSettings houseAds;
  // Default: kept in the settings store (StoredNotifications), on the engine's wall clock.
  std::unique_ptr<ILocalNotifications> notifications;
  DeviceInfo device;
};

class Engine final : public CurrentInstance<Engine>, private IFrameStages {
 public:
  explicit Engine(EngineConfig config);
  ~Engine() override;
  Engine(const Engine&) = delete;
  Engine& operator=(const Engine&) = delete;

  void Tick(double realSeconds) { driver_.Tick(realSeconds); }
  // The platform's screen took a new size: drawing follows at once, the listeners of
  // `screen` hear it in the next tick's platform-events stage. The same size again is no
  // change.
  void SetScreenSize(Vec2i size);

  const DeviceInfo& Device() const { return device_; }
  const std::filesystem::path& DataFolder() const { return dataFolder_; }
  bool IsDevelopmentMode() const { return developmentMode_; }
  // The window loop caps its frame rate here; the headless harness steps at 1/60 s anyway.
  void SetTargetFrameRate(int fps) { targetFrameRate_ = fps > 0 ? fps : 60; }
  int TargetFrameRate() const { return targetFrameRate_; }
  IWallClock& WallClock() { return *wallClock_; }
  SettingsStore& Settings();
  IAnalytics& Analytics() { return *analytics_; }
  IClipboard& Clipboard() { return *clipboard_; }
  // A new identifier for this installation; a seeded run makes the same one each time.
  std::string NewInstallationId() const;
  // The events sent this run, when they are recorded; else null.
  const RecordingAnalytics* AnalyticsRecord() const { return analyticsRecord_; }
  IAdsSdk& Ads() { return *ads_; }
  // The house video when it is this run's ads SDK (the desktop's); else null.
  HouseAds* House() { return house_; }
  ILocalNotifications& Notifications() { return *notifications_; }
  const ILocalNotifications& Notifications() const { return *notifications_; }

 private:
  FontLibrary fontLibrary_;
  std::unique_ptr<IAudioBackend> audioBackend_;  // before the channels that play on it
  bool audioPaused_ = false;

 public:
  FrameClock clock;
  Random random;
  MainThreadQueue mainThread;
  Lifecycle lifecycle;
  PhoneServices phone;
  ScreenEvents screen;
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
  FrameChecks frameChecks;  // between frames, while checked invariants are on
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
  std::optional<uint64_t> identitySeed_;
  RecordingAnalytics* analyticsRecord_ = nullptr;
  std::unique_ptr<IAnalytics> analytics_;  // after the wall clock it stamps events with
  std::unique_ptr<IClipboard> clipboard_;
  HouseAds* house_ = nullptr;
  std::unique_ptr<IAdsSdk> ads_;  // after the timers its videos run on
  // After the settings store that keeps them; hears the lifecycle before the game does.
  std::unique_ptr<ILocalNotifications> notifications_;
  int targetFrameRate_ = 60;
  FrameDriver driver_;
};

}  // namespace engine
