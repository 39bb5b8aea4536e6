/*
 * Describes how the boot and game scenes are put together and hands those recipes to the engine.
 * RegisterGameScenes stores builder functions under keys and build indexes; the objects are made
 * later, when a scene or template is asked for. The boot scene carries the preload and the loader,
 * and the loader then loads scene 1. That scene builds the "GameScene" template, in which
 * GameSystem is given pointers to the parts it will initialise.
 */
#include "game/scene/GameScenes.h"

#include "engine/Engine.h"
#include "engine/render/Camera.h"
#include "engine/render/SortingLayers.h"
#include "game/ads/HouseVideoCard.h"
#include "game/audio/MusicSystem.h"
#include "game/birds/Bird.h"
#include "game/board/BirdCloner.h"
#include "game/board/Box.h"
#include "game/board/PlaceGroup.h"
#include "game/board/PlaceTemplate.h"
#include "game/board/SellGroup.h"
#include "game/core/DebugMode.h"
#include "game/localization/LocalizationTable.h"
#include "game/resources/PreLoadSystem.h"
#include "game/resources/ResourceStation.h"
#include "game/resources/TableParse.h"
#include "game/scene/BoardCheck.h"
#include "game/scene/GameCheats.h"
#include "game/scene/GameSystem.h"
#include "game/scene/SceneLoaderAsync.h"
#include "game/tables/BirdTable.h"
#include "game/tables/SmallTables.h"
#include "game/track/BackgroundSystem.h"
#include "game/track/BirdFly.h"
#include "game/track/BirdFlyGroup.h"
#include "game/track/BonusObject.h"
#include "game/track/DecorationTemplates.h"
#include "game/track/MoneyEarn.h"
#include "game/tutorial/FingerTemplate.h"
#include "game/ui/BirdAnimateLook.h"
#include "game/ui/LoadingScreen.h"
#include "game/ui/ParticleTemplates.h"
#include "game/ui/PopupCanvas.h"
#include "game/ui/hud/CanvasMain.h"
#include "game/ui/hud/CanvasTopRight.h"
#include "game/ui/popups/Popups.h"

namespace game {
namespace {

// Builds the whole object tree detached and passes its ownership to the caller. The pointers
// stored in GameSystem are plain ones into this tree, so they own nothing. The parts are only
// created and linked here; GameSystem::Init starts them once the preload is done.
std::unique_ptr<engine::SceneObject> BuildGameSceneRoot() {
  auto root = std::make_unique<engine::SceneObject>("GameScene");
  engine::SceneObject* cam = root->CreateChild("Main Camera");
  auto* camera = cam->AddComponent<engine::Camera>();
  camera->orthographicSize = 9.6f;
  camera->background = engine::Color::Rgba8(148, 208, 120);
  // Created ahead of the parts it conducts: its Awake must run before theirs, because they
  // register with its boosts as they wake.
  auto* system = root->CreateChild("GameSystem")->AddComponent<GameSystem>();
  system->CameraMain = camera;
  system->placeGroup = root->CreateChild("PlaceGroup")->AddComponent<PlaceGroup>();
  system->background = BuildBackground(*root);
  system->birdFlyGroup = BuildTrack(*root);
  system->sellGroup = BuildSellArea(*root);
  system->birdCloner = root->CreateChild("BirdCloner")->AddComponent<BirdCloner>();
  root->CreateChild("MusicSystem")->AddComponent<MusicSystem>();
  system->canvasMain = BuildHud(*root);
  auto* debug = root->CreateChild("DebugMode")->AddComponent<DebugMode>();
  // Needs the HUD from BuildHud above, complete with its top right canvas, as neither pointer is
  // checked.
  debug->AddMoneyCheatButton = system->canvasMain->canvasTopRight->AddMoneyCheatButton;
  debug->cheats = std::make_unique<GameCheats>();
  BuildPopupCanvas(*root);
  BuildHouseVideoCard(*root);
  if constexpr (engine::kAssertsOn) root->CreateChild("BoardCheck")->AddComponent<BoardCheck>();
  return root;
}

// The boot scene: the loading screen with the preload and the boot sequence on it.
void BuildBootScene(engine::Scene& scene) {
  // The preload and the loader must both go on parts.root: SceneLoaderAsync::Awake looks for
  // PreLoadSystem on its own object, and keeps that object alive when the game scene replaces this
  // one.
  const LoadingScreenParts parts = BuildLoadingScreen(scene);
  auto* preload = parts.root->AddComponent<PreLoadSystem>();
  // Only the function is stored; no table is parsed while the scene is being built.
  preload->parseTables =
      ParseCachedTables<BirdTable, ShopTable, ValueTable, CloneTable, ExpTable, LevelColorTable, LocalizationTable>;
  auto* loader = parts.root->AddComponent<SceneLoaderAsync>();
  loader->ScreenScaler = parts.canvas;
  loader->TextTitle = parts.title;
  // SceneLoaderAsync::ShowProgress lights image i of n once i / n is no more than the progress:
  // with ten images, 0.25 lights the first two.
  loader->ImagesBirdSteps = parts.birdSteps;
}

}  // namespace

void RegisterGameScenes(engine::Engine& e) {
  engine::SortingLayers::Define({"Background", "Default", "Place", "Bird", "Runner", "DragBird", "Effect"});
  // This key must stay equal to the one the "Game" scene builds from below.
  e.templates.Register(ResourceStation::Key(eBundle::Game, "GameScene"), BuildGameSceneRoot);
  e.templates.Register(ResourceStation::Key(eBundle::Game, "Place"), BuildPlaceTemplate);
  e.templates.Register(ResourceStation::Key(eBundle::Game, "MoneyEarn"), BuildMoneyEarnTemplate);
  e.templates.Register(ResourceStation::Key(eBundle::Game, "BirdFly"), BuildBirdFlyTemplate);
  e.templates.Register(ResourceStation::Key(eBundle::Game, "BonusObject"), BuildBonusObjectTemplate);
  e.templates.Register(ResourceStation::Key(eBundle::Game, "Bird"), BuildBirdTemplate);
  e.templates.Register(ResourceStation::Key(eBundle::Game, "Box"), BuildBoxTemplate);
  e.templates.Register(ResourceStation::Key(eBundle::Tutorial, "FingerClick"), BuildFingerTemplate);
  e.templates.Register(ResourceStation::Key(eBundle::BirdAnimate, BirdAnimateLook::kBuilder), BuildBirdAnimateLook);
  RegisterParticleTemplates(e);
  DecorationTemplates::Register(e.templates);
  RegisterPopups(e.templates);
  e.scenes.Register(0, "Boot", BuildBootScene);
  // Index 1 is the number SceneLoaderAsync passes to LoadSceneAsync and the one
  // GameSystem::NowStage falls back on, so the three change together. The builder holds the engine
  // by reference and must not outlive it.
  e.scenes.Register(1, "Game", [&e](engine::Scene& scene) {
    scene.AddRoot(e.templates.Build(ResourceStation::Key(eBundle::Game, "GameScene")));
  });
}

}  // namespace game
