#include "game/scene/SceneLoaderAsync.h"

#include "engine/Engine.h"
#include "engine/core/Log.h"
#include "engine/storage/SettingsStore.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "game/localization/LabelLocalization.h"
#include "game/notifications/MobileNotification.h"
#include "game/resources/PreLoadSystem.h"
#include "game/resources/ResourceStation.h"
#include "game/save/PlayerDataSystem.h"
#include "game/save/SettingsSystem.h"
#include "game/scene/GameSystem.h"
#include "game/tutorial/TutorialSystem.h"
#include "game/ui/DpiCanvasScaler.h"
#include "game/ui/DpiSystem.h"

namespace game {

void SceneLoaderAsync::Awake() {
  engine::Engine::Current()->scenes.DontDestroyOnLoad(Object());
  Preloader = Object().GetComponent<PreLoadSystem>();
}

void SceneLoaderAsync::Start() { boot_ = engine::Engine::Current()->scheduler.Start(BootSequence(engine::Ref(*this))); }

engine::Async<void> SceneLoaderAsync::BootSequence(engine::Ref<SceneLoaderAsync> ref) {
  engine::Engine& e = *engine::Engine::Current();
  // 1. The frame rate.
  e.SetTargetFrameRate(60);
  co_await engine::NextFrame{};
  // 2. The screen's shape, before anything is laid out.
  DpiSystem::SetDPI();
  co_await engine::NextFrame{};
  // 3. The loading canvas takes the shape's reference resolution, and follows the
  // window's shape from now on.
  if (SceneLoaderAsync* loader = ref.Get(); loader && loader->ScreenScaler)
    loader->ScreenScaler->Object().AddComponent<DpiCanvasScaler>();
  co_await engine::NextFrame{};
  // 4. The save, the language, the asset service. A store another program held past the
  // wait could not be read: a new game started on it would be saved over the player's.
  if (const engine::SettingsStore& store = SettingsSystem::Store(); store.IsLocked()) {
    e.lifecycle.Fail("the save store '" + store.Path() + "' is held by another program; close it and start again");
    co_return;
  }
  engine::Log::Info("PlayerDataSystem.Instance.Init()");
  PlayerDataSystem::Instance().Init();
  TutorialSystem::Instance().Initialize(PlayerDataSystem::Instance().Data());
  SettingsSystem::SwitchLanguage();
  SettingsSystem::ApplyDisplayOptions();
  ResourceStation::Initialize();
  if (!ResourceStation::CheckCatalog()) co_return;  // the start is given up
  SceneLoaderAsync* self = ref.Get();
  if (!self) co_return;
  if (self->TextTitle) self->TextTitle->AddComponent<TextLocalization>()->LocalizationID = "AppName";
  co_await engine::NextFrame{};
  // 5. The return reminders: they finish setting up once the text table is read.
  e.scheduler.StartDetached(MobileNotification::Init());
  co_await engine::NextFrame{};
  // 6. Scene events.
  e.scenes.OnSceneLoaded([](engine::Scene&) {});
  e.scenes.OnSceneUnloaded([](engine::Scene&) {});
  e.scenes.OnActiveSceneChanged([](engine::Scene&) {});
  co_await engine::NextFrame{};
  // 7. The game scene and the preload, side by side.
  SettingsSystem::IsLoading = true;
  if (!(self = ref.Get())) co_return;
  self->sceneLoad_ = e.scheduler.Start(SceneLoadSequence(ref));
  if (self->Preloader) self->Preloader->Preload();
}

engine::Async<void> SceneLoaderAsync::SceneLoadSequence(engine::Ref<SceneLoaderAsync> ref) {
  engine::Engine& e = *engine::Engine::Current();
  auto load = e.scenes.LoadSceneAsync(1);
  float p = 0.05f;
  SceneLoaderAsync* self = ref.Get();
  if (!self) co_return;
  self->ShowProgress(p);
  while (!load->isDone) {
    co_await engine::NextFrame{};
    if (!(self = ref.Get())) co_return;
    p += 0.1f;
    self->ShowProgress(p);
  }
  GameSystem::Instance()->Register(self);
  while (!PreLoadSystem::Preloaded) {
    p += 0.01f;
    self->ShowProgress(p);
    co_await engine::NextFrame{};
    if (!(self = ref.Get())) co_return;
  }
}

void SceneLoaderAsync::ShowProgress(float percentage) {
  const size_t n = ImagesBirdSteps.size();
  for (size_t i = 1; i <= n; ++i) {
    TempPercentage = float(i) / float(n);
    if (TempPercentage <= percentage) ImagesBirdSteps[i - 1]->color = engine::Color::White();
  }
}

void SceneLoaderAsync::OnInitialEnd() {
  if (ScreenScaler) ScreenScaler->SetEnabled(false);
  Object().SetActive(false);
  hidden_ = true;
}

}  // namespace game
