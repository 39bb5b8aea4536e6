#pragma once
// The screen's shape. At launch the screen is put into one of six portrait shapes by its
// height-to-width ratio; the shape's layout record goes to every observer: the camera
// takes its zoom, the canvases their reference resolution, the HUD's elements and the
// sell area their heights. When the window is resized to another shape, the observers
// are told again, so the layout follows the window.
#include <array>
#include <vector>

#include "engine/core/Math.h"
#include "engine/platform/ScreenEvents.h"
#include "engine/sched/Async.h"
#include "game/core/IDpiObserver.h"
#include "game/core/Singleton.h"
#include "game/ui/eDPI.h"

namespace game {

class DpiSystem : public Singleton<DpiSystem>, public IDpiSubject, public engine::IScreenListener {
 public:
  struct DpiEntry {
    eDPI dpi;
    DpiValue value;
  };
  // Camera size, reference resolution, then the heights: buy and shop buttons, income,
  // money, speed-up, album, option, experience bar, level badge; the sell area.
  static constexpr std::array<DpiEntry, 6> DpiValues{{
      {eDPI::DPI_4_3, {9.6f, {1440, 1920}, 420, -355, -89, 150, 150, -90, -89, -84, -9}},
      {eDPI::DPI_16_10, {9.6f, {1200, 1920}, 420, -355, -89, 150, 150, -90, -89, -84, -9}},
      {eDPI::DPI_16_9, {9.6f, {1080, 1920}, 420, -355, -89, 150, 150, -90, -89, -84, -9}},
      {eDPI::DPI_18_9, {11.5f, {1150, 2300}, 620, -170, -89, 150, 150, -90, -89, -84, -10.35f}},
      {eDPI::DPI_195_90, {11.7f, {1080, 2340}, 640, -220, -150, 200, 200, -150, -150, -145, -10.1f}},
      {eDPI::DPI_21_9, {13.43f, {1150, 2686}, 810, -220, -150, 200, 200, -150, -150, -145, -11.8f}},
  }};

  ~DpiSystem() override;

  // Puts the engine's screen into its shape (and logs the screen); the loading scene
  // calls it before anything is laid out. From then on a resize is heard.
  static void SetDPI();
  eDPI NowDPI() const { return nowDPI; }
  const DpiValue& GetDpiValue() const { return ValueOf(nowDPI); }
  static const DpiValue& ValueOf(eDPI dpi);

  // 100 × height / width as the shapes count it: the ratio in single precision, rounded
  // to two decimals with ties to even. 0 for a screen of no width or height.
  static int Ratio(engine::Vec2i screen);
  static eDPI ClassOfRatio(int ratio);
  // A screen of no width or height has no shape: it is laid out as 16:9, with one error.
  static eDPI Classify(engine::Vec2i screen);

  // Adds the observer (once) and hands it the current record at once, so one that comes
  // late is laid out like the others.
  void Register(IDpiObserver* observer) override;
  void UnRegister(IDpiObserver* observer) override;
  // Every observer, in the order they registered.
  void Notify(const DpiValue& dpiValue) override;
  // The game's start-up, once the preload has finished.
  void Init() { Notify(GetDpiValue()); }
  // Waits frame by frame until the settings report the start's loading, then notifies.
  // The game does not start it itself.
  static engine::Async<void> DelayInit();

  void OnScreenResize(engine::Vec2i size) override;

 private:
  friend class Singleton<DpiSystem>;
  DpiSystem() = default;
  void ListenForResize();

  eDPI nowDPI = eDPI::DPI_16_9;
  std::vector<IDpiObserver*> DpiObservers;
  engine::ScreenEvents* heard_ = nullptr;  // whose resizes it hears
};

}  // namespace game
