#pragma once
// The game scene's conductor: waits for the preload, joins the update loop, initialises
// every service in a fixed order, hides the loading screen, and handles the app's
// lifecycle (saving when the app goes to the background or quits).
#include <memory>
#include <string>
#include <vector>

#include "engine/platform/Lifecycle.h"
#include "engine/scene/Ref.h"
#include "engine/sched/Async.h"
#include "engine/sched/Scheduler.h"
#include "engine/sched/ScopedRoutine.h"
#include "game/core/ICoolDownObserver.h"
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
class BackgroundSystem;
class SpeedUpSystem;
class Profit5XSystem;
class OfflineSystem;

class GameSystem : public SingletonMono<GameSystem>,
                   public iUpdate,
                   public IInitialSubject,
                   public IDpiObserver,
                   public ICoolDownObserver,
                   public engine::ILifecycleListener {
 public:
  GameSystem();
  ~GameSystem() override;

  // A crash loses at most about this much play: a changed save is written once this long
  // has passed since the last save, as well as on the events that always save.
  static constexpr double AUTOSAVE_SECONDS = 10;

  engine::Camera* CameraMain = nullptr;
  CanvasMain* canvasMain = nullptr;        // the HUD
  PlaceGroup* placeGroup = nullptr;        // the board
  BirdFlyGroup* birdFlyGroup = nullptr;    // the track's runners
  BirdCloner* birdCloner = nullptr;        // drops the boxes
  SellGroup* sellGroup = nullptr;          // the sell bucket
  BackgroundSystem* background = nullptr;  // the decorations, the start flag and the goal
  bool IsDragHouse = false;
  std::vector<std::string> ListTrailColor;

  // The scene's parts, or nullptr outside the game scene.
  static PlaceGroup* Board() { return HasInstance() ? Instance()->placeGroup : nullptr; }
  static BirdFlyGroup* Track() { return HasInstance() ? Instance()->birdFlyGroup : nullptr; }
  static SellGroup* SellArea() { return HasInstance() ? Instance()->sellGroup : nullptr; }
  static BirdCloner* Cloner() { return HasInstance() ? Instance()->birdCloner : nullptr; }
  static BackgroundSystem* Background() { return HasInstance() ? Instance()->background : nullptr; }
  // The two boosts the scene owns, or nullptr outside the game scene.
  static game::SpeedUpSystem* SpeedUp();
  static game::Profit5XSystem* Profit5X();
  static IMainHud* Hud();
  // The offline earnings the scene owns, or nullptr outside the game scene.
  static game::OfflineSystem* Offline();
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

  // The speed-up's brighter tune while it runs; the other boost is not heard here.
  void OnCD(bool isCD, const std::type_info& type) override;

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
  void SyncBoosts();
  // Every frame: two numbers compared, and a save when both say so.
  void AutoSave();
  void EscapeDo();
  // The save store was found unusable at this start and replaced: the player is told.
  void TellOfRepairedStore();
  static engine::Async<void> ShowQuit();
  static bool BackKeyTakenByVideo();

  // Made with the scene's conductor, before anything of the scene wakes and registers.
  std::unique_ptr<game::SpeedUpSystem> speedUpSystem;
  std::unique_ptr<game::Profit5XSystem> profit5XSystem;
  std::unique_ptr<game::OfflineSystem> offlineSystem;
  std::vector<IInitialObserver*> iniObservers;
  engine::ScopedRoutine startRoutine_;
  UpdateRegistration updateEntry_;
  bool started_ = false;
};

}  // namespace game
