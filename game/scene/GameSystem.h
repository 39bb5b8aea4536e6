#pragma once
// The game scene's conductor: waits for the preload, joins the update loop, initialises
// every service in a fixed order, hides the loading screen, and handles the app's
// lifecycle (saving when the app goes to the background or quits).
#include <string>
#include <vector>

#include "engine/platform/Lifecycle.h"
#include "engine/scene/Ref.h"
#include "engine/sched/Async.h"
#include "engine/sched/Scheduler.h"
#include "engine/sched/ScopedRoutine.h"
#include "game/core/IDpiObserver.h"
#include "game/core/IInitial.h"
#include "game/core/SingletonMono.h"
#include "game/core/UpdateSystem.h"
#include "game/core/iUpdate.h"

namespace engine {
class Camera;
}

namespace game {

class CanvasMain;
class IMainHud;
class PlaceGroup;
class BirdFlyGroup;
class BirdCloner;
class SellGroup;

class GameSystem : public SingletonMono<GameSystem>,
                   public iUpdate,
                   public IInitialSubject,
                   public IDpiObserver,
                   public engine::ILifecycleListener {
 public:
  GameSystem();

  engine::Camera* CameraMain = nullptr;
  CanvasMain* canvasMain = nullptr;      // the HUD
  PlaceGroup* placeGroup = nullptr;      // the board
  BirdFlyGroup* birdFlyGroup = nullptr;  // the track's runners
  BirdCloner* birdCloner = nullptr;      // drops the boxes
  SellGroup* sellGroup = nullptr;        // the sell bucket
  bool IsDragHouse = false;
  std::vector<std::string> ListTrailColor;

  // The scene's parts, or nullptr outside the game scene.
  static PlaceGroup* Board() { return HasInstance() ? Instance()->placeGroup : nullptr; }
  static BirdFlyGroup* Track() { return HasInstance() ? Instance()->birdFlyGroup : nullptr; }
  static SellGroup* SellArea() { return HasInstance() ? Instance()->sellGroup : nullptr; }
  static BirdCloner* Cloner() { return HasInstance() ? Instance()->birdCloner : nullptr; }
  static IMainHud* Hud();
  // A bird is held: the HUD's buttons and other birds ignore presses.
  static bool IsHolding() { return HasInstance() && Instance()->IsDragHouse; }

  // The build index of the active scene: the stage of every bird query and save record.
  static int NowStage();

  void Register(IInitialObserver* observer) override;
  void NotifyEnd() override;
  // A free trail colour ("000000" when all ten are taken); PutTrailColor gives one back.
  std::string GetTrailColor();
  void PutTrailColor(const std::string& color) { ListTrailColor.push_back(color); }

  bool IsEnable() const override { return Enabled(); }
  bool IsActive() const override { return Object().ActiveInHierarchy(); }
  void UpdateDo() override;

  // The first playable frame has been reached.
  bool IsStarted() const { return started_; }

  // The camera's zoom follows the screen's shape.
  void UpdateDPI(const DpiValue& dpiValue) override;

  // The speed-up boost's cooldown observer: its brighter tune while it runs.
  void OnCD(bool isCD);

  void OnApplicationPause(bool paused) override;
  void OnApplicationFocus(bool focused) override;
  void OnApplicationQuit() override;

 protected:
  void Awake() override;
  void Start() override;
  void OnDestroy() override;

 private:
  static engine::Async<void> StartSequence(engine::Ref<GameSystem> self);
  void Init();
  void SaveData();
  void EscapeDo();
  static engine::Async<void> ShowQuit();

  std::vector<IInitialObserver*> iniObservers;
  engine::ScopedRoutine startRoutine_;
  UpdateRegistration updateEntry_;
  bool started_ = false;
};

}  // namespace game
