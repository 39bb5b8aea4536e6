/*
 * Assembles one run's modules and carries out the stages of its frame. Construction takes the
 * backends and services out of the config and fills the gaps with null, in-memory, file or house
 * versions. After that, the frame driver calls back into the stage methods, which hand the work to
 * the modules and share one clock. The settings store is opened at the first call that needs it,
 * and teardown unloads the scenes while the modules they reach still exist.
 */
#include "engine/Engine.h"

#include "engine/core/Log.h"
#include "engine/platform/JsonLinesAnalytics.h"
#include "engine/platform/StoredNotifications.h"

namespace engine {
namespace {

std::unique_ptr<IRenderBackend> OrNullRenderer(std::unique_ptr<IRenderBackend> b, Vec2i size) {
  if (!b) b = std::make_unique<NullRenderBackend>(size);
  return b;
}
std::unique_ptr<IAudioBackend> OrNullAudio(std::unique_ptr<IAudioBackend> b) {
  if (!b) b = std::make_unique<NullAudioBackend>();
  return b;
}
// The caller owns the returned object, and record is only a borrowed pointer into it. With no sink
// and no data folder a recorder is made even when recordAnalytics is false, so the result is never
// null.
std::unique_ptr<IAnalytics> MakeAnalytics(EngineConfig& config, const std::filesystem::path& dataFolder,
                                          const IWallClock& clock, RecordingAnalytics*& record) {
  std::unique_ptr<IAnalytics> sink = std::move(config.analytics);
  if (!sink && !dataFolder.empty()) sink = std::make_unique<JsonLinesAnalytics>(dataFolder / "analytics.jsonl", clock);
  // Here record keeps the null it had, which is how AnalyticsRecord() reports that nothing is
  // recorded.
  if (sink && !config.recordAnalytics) return sink;
  auto recording = std::make_unique<RecordingAnalytics>(std::move(sink));
  record = recording.get();
  return recording;
}
// house is set only when the house video is made; an SDK from the config leaves it null.
std::unique_ptr<IAdsSdk> MakeAds(EngineConfig& config, TimerQueue& timers, const FrameClock& clock, HouseAds*& house) {
  if (config.ads) return std::move(config.ads);
  auto made = std::make_unique<HouseAds>(timers, clock);
  made->settings = config.houseAds;
  house = made.get();
  return made;
}

}  // namespace

// Members are built in the order the header declares them, whatever the order here. So render
// reads config.device before device_ moves it away, and analyticsRecord_ and house_ get their null
// before the Make functions write to them; declared later, they would be reset.
Engine::Engine(EngineConfig config)
    : audioBackend_(OrNullAudio(std::move(config.audioBackend))),
      random(config.seed),
      phone(std::move(config.urlOpener), std::move(config.shareSheet)),
      render(OrNullRenderer(std::move(config.renderBackend), config.device.screenSize)),
      music(*audioBackend_),
      sounds(*audioBackend_),
      assets(config.catalogRoot, config.deterministicLoads),
      tweens(random),
      timers(clock),
      scheduler(clock),
      wallClock_(config.wallClock ? std::move(config.wallClock) : std::make_unique<SystemWallClock>()),
      device_(std::move(config.device)),
      dataFolder_(std::move(config.dataFolder)),
      developmentMode_(config.developmentMode),
      identitySeed_(config.reproducible ? std::optional<uint64_t>(config.seed) : std::nullopt),
      analytics_(MakeAnalytics(config, dataFolder_, *wallClock_, analyticsRecord_)),
      clipboard_(config.clipboard ? std::move(config.clipboard) : std::make_unique<MemoryClipboard>()),
      ads_(MakeAds(config, timers, clock, house_)),
      driver_(clock, *this) {
  render.SetScreenSize(device_.screenSize);
  notifications_ = config.notifications ? std::move(config.notifications)
                                        : std::make_unique<StoredNotifications>(Settings(), *wallClock_);
  // The platform learns that the app is back before the game does, so what was shown
  // meanwhile is there for the game to clear.
  if (auto* listener = dynamic_cast<ILifecycleListener*>(notifications_.get())) lifecycle.Add(*listener);
}

Engine::~Engine() {
  // Undoes the constructor's Add: notifications_ is destroyed before lifecycle, which would
  // otherwise still list it.
  if (auto* listener = dynamic_cast<ILifecycleListener*>(notifications_.get())) lifecycle.Remove(*listener);
  // Scenes first: their components still reach the other modules while they go.
  scenes.UnloadAll();
  tweens.KillAll();
  music.Stop();
  sounds.Stop();
}

SettingsStore& Engine::Settings() {
  if (!settings_) {
    // A broken store is kept in recovered/ under the time it was found.
    settings_ = dataFolder_.empty() ? std::make_unique<SettingsStore>()
                                    : std::make_unique<SettingsStore>((dataFolder_ / "settings.db").string(),
                                                                      wallClock_->Now().FileStamp());
  }
  return *settings_;
}

std::string Engine::NewInstallationId() const { return DeviceInfo::NewInstallationId(identitySeed_); }

// The safe area becomes the whole new screen, so 1080 by 1920 gives {0, 0, 1080, 1920} and earlier
// insets are dropped.
void Engine::SetScreenSize(Vec2i size) {
  if (size == device_.screenSize) return;
  device_.screenSize = size;
  device_.safeArea = {0, 0, float(size.x), float(size.y)};
  render.SetScreenSize(size);
  if (auto* null = dynamic_cast<NullRenderBackend*>(&render.Backend())) null->SetOutputSize(size);
  screen.Post(size);
}

bool Engine::LifecycleEvents() {
  lifecycle.Dispatch();
  // The sound stands still with the game's time, and goes on where it was on resume.
  if (audioPaused_ != lifecycle.IsPaused()) {
    // The backend hears only changes: two paused ticks in a row make one SetPaused call.
    audioPaused_ = lifecycle.IsPaused();
    audioBackend_->SetPaused(audioPaused_);
  }
  if (!lifecycle.IsPaused()) return true;
  // A phone in the background gets no touches. Main-thread work and finished loads wait
  // for the resume: they would run game code.
  input.DiscardQueued();
  return false;
}

void Engine::PlatformEvents() {
  screen.Dispatch();
  mainThread.Drain();
  assets.Deliver();
  scenes.ProcessLoads();
  // Input goes last, so a touch meets the screen size, assets and scenes already brought up to
  // date in this stage.
  input.Process();
}

void Engine::FixedStep() {
  scheduler.RunFixedStep();
  physics.Step();
}

void Engine::UpdatePass() {
  // Pending starts run ahead of this pass's updates.
  scenes.RunStarts();
  updates.Run();
}

void Engine::Routines() { scheduler.RunRoutines(); }

void Engine::Animation() {
  tweens.Update(clock.DeltaTime(), clock.UnscaledDeltaTime());
  animation.Advance(clock.DeltaTime(), clock.UnscaledDeltaTime());
}

void Engine::Timers() { timers.RunDue(); }

void Engine::Render() {
  render.Render();
  phone.WriteCapture(render);
}

void Engine::EndOfFrame() {
  scenes.FlushDestroyed();
  scheduler.CollectFinished();
  // The checks come after the flush, so they see the frame without its destroyed objects.
  frameChecks.Run();
}

}  // namespace engine
