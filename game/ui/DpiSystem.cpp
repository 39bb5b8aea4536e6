#include "game/ui/DpiSystem.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "engine/Engine.h"
#include "engine/core/Format.h"
#include "engine/core/Log.h"
#include "game/save/SettingsSystem.h"

namespace game {
namespace {

const std::string kRule(44, '=');

}  // namespace

DpiSystem::~DpiSystem() {
  // The engine may have gone first (a test's); then so have its listeners.
  if (heard_ && heard_ == engine::ScreenEvents::Current()) heard_->Remove(*this);
}

const DpiValue& DpiSystem::ValueOf(eDPI dpi) {
  for (const DpiEntry& e : DpiValues)
    if (e.dpi == dpi) return e.value;
  return ValueOf(eDPI::DPI_16_9);
}

int DpiSystem::Ratio(engine::Vec2i screen) {
  if (screen.x <= 0 || screen.y <= 0) return 0;
  const float ratio = float(screen.y) / float(screen.x);
  // Counted in hundredths, so that a shape's own ratio (1.33, 1.78 …) is never a hair
  // above or below its boundary. nearbyint rounds half to even.
  return static_cast<int>(std::nearbyint(double(ratio) * 100.0));
}

eDPI DpiSystem::ClassOfRatio(int r) {
  if (r <= 133) return eDPI::DPI_4_3;
  if (r <= 160) return eDPI::DPI_16_10;
  if (r <= 178) return eDPI::DPI_16_9;
  if (r <= 200) return eDPI::DPI_18_9;
  if (r < 233) return eDPI::DPI_195_90;
  return eDPI::DPI_21_9;
}

eDPI DpiSystem::Classify(engine::Vec2i screen) {
  if (screen.x <= 0 || screen.y <= 0) {
    engine::Log::Error(engine::Format("the screen {0} x {1} has no shape: laid out as DPI_16_9", screen.x, screen.y));
    return eDPI::DPI_16_9;
  }
  return ClassOfRatio(Ratio(screen));
}

void DpiSystem::SetDPI() {
  const engine::Engine* e = engine::Engine::Current();
  const engine::DeviceInfo device = e ? e->Device() : engine::DeviceInfo{};
  engine::Log::Info(kRule);
  // The safe area is only written down: the shape is the whole screen's.
  engine::Log::Info(engine::Format("safeArea: {0} : {1}", device.safeArea.h, device.safeArea.w));
  engine::Log::Info(engine::Format("normal: {0} : {1}", device.screenSize.y, device.screenSize.x));
  DpiSystem& self = Instance();
  self.nowDPI = Classify(device.screenSize);
  engine::Log::Info(engine::Format("{0} : {1}", Ratio(device.screenSize), DpiName(self.nowDPI)));
  engine::Log::Info(kRule);
  self.ListenForResize();
}

void DpiSystem::ListenForResize() {
  engine::ScreenEvents* events = engine::ScreenEvents::Current();
  if (!events || events == heard_) return;
  events->Add(*this);
  heard_ = events;
}

// A window dragged to a new size reports many sizes of one shape: only a new shape is
// logged and laid out again (the camera and the canvases scale with the screen anyway).
void DpiSystem::OnScreenResize(engine::Vec2i size) {
  const eDPI shape = Classify(size);
  if (shape == nowDPI) return;
  nowDPI = shape;
  engine::Log::Info(engine::Format("screen resized to {0} x {1}: {2}", size.x, size.y, DpiName(shape)));
  Notify(GetDpiValue());
}

void DpiSystem::Register(IDpiObserver* observer) {
  if (!observer || std::find(DpiObservers.begin(), DpiObservers.end(), observer) != DpiObservers.end()) return;
  DpiObservers.push_back(observer);
  observer->UpdateDPI(GetDpiValue());
}

void DpiSystem::UnRegister(IDpiObserver* observer) { std::erase(DpiObservers, observer); }

void DpiSystem::Notify(const DpiValue& dpiValue) {
  // By index: an observer may leave while it is told.
  for (size_t i = 0; i < DpiObservers.size(); ++i) DpiObservers[i]->UpdateDPI(dpiValue);
}

engine::Async<void> DpiSystem::DelayInit() {
  while (!SettingsSystem::IsLoading) co_await engine::NextFrame{};
  Instance().Init();
}

}  // namespace game
