#include "game/scene/GameSystem.h"

#include <algorithm>

#include "engine/Engine.h"
#include "engine/core/Log.h"
#include "engine/render/Camera.h"
#include "game/audio/MusicSystem.h"
#include "game/board/BirdCloner.h"
#include "game/board/PlaceGroup.h"
#include "game/board/SellGroup.h"
#include "game/core/Common.h"
#include "game/core/UpdateSystem.h"
#include "game/economy/ValueSystem.h"
#include "game/notifications/MobileNotification.h"
#include "game/resources/PreLoadSystem.h"
#include "game/save/PlayerDataSystem.h"
#include "game/track/BirdFlyGroup.h"
#include "game/tutorial/TutorialSystem.h"
#include "game/ui/DpiSystem.h"
#include "game/ui/UIStation.h"
#include "game/ui/hud/CanvasBottom.h"
#include "game/ui/hud/CanvasMain.h"
#include "game/ui/popups/PopupQuit.h"

namespace game {

GameSystem::GameSystem()
    : ListTrailColor{"FF3232", "FFEA00", "FFF600", "2AFF00", "00FF9C",
                     "5CFFF5", "259BFF", "4D5EFF", "CC00FF", "FE82FF"} {}

IMainHud* GameSystem::Hud() { return HasInstance() ? Instance()->canvasMain : nullptr; }

int GameSystem::NowStage() {
  const auto* e = engine::Engine::Current();
  const engine::Scene* s = e ? e->scenes.ActiveScene() : nullptr;
  return s ? s->BuildIndex() : 1;
}

void GameSystem::Awake() {
  DpiSystem::Instance().Register(this);
  if (auto* lifecycle = engine::Lifecycle::Current()) lifecycle->Add(*this);
}

void GameSystem::OnDestroy() {
  if (DpiSystem::HasInstance()) DpiSystem::Instance().UnRegister(this);
  if (auto* lifecycle = engine::Lifecycle::Current()) lifecycle->Remove(*this);
  SingletonMono::OnDestroy();
}

void GameSystem::Start() {
  startRoutine_ = engine::Engine::Current()->scheduler.Start(StartSequence(engine::Ref(*this)));
}

// One step per frame tick.
engine::Async<void> GameSystem::StartSequence(engine::Ref<GameSystem> ref) {
  while (!PreLoadSystem::Preloaded) co_await engine::NextFrame{};
  DpiSystem::Instance().Init();
  co_await engine::NextFrame{};
  GameSystem* self = ref.Get();
  if (!self) co_return;
  self->updateEntry_ = UpdateSystem::Instance()->Register(self);
  co_await engine::NextFrame{};
  if (!(self = ref.Get())) co_return;
  self->Init();
  co_await engine::NextFrame{};
  TutorialSystem::Instance().ActiveTipTask();
  TutorialSystem::Instance().ActivePollingTask();
  co_await engine::NextFrame{};
  if (!(self = ref.Get())) co_return;
  self->NotifyEnd();
  self->started_ = true;
}

// Every service starts here, in this order: money and level, the box spawner, the
// decorations, the board with its birds, boxes and runners, the two boosts, the HUD,
// then the music. The ones not listed yet join with their part of the game.
void GameSystem::Init() {
  // The scene was built while the preload ran: its generated pictures go on now.
  if (birdFlyGroup) birdFlyGroup->DressUp();
  if (sellGroup) sellGroup->DressUp();
  if (canvasMain) canvasMain->DressUp();
  ValueSystem::Instance().Init();
  if (birdCloner) birdCloner->Init();
  if (placeGroup) placeGroup->Init();
  if (canvasMain) canvasMain->Init();
  if (canvasMain && canvasMain->canvasBottom) canvasMain->canvasBottom->Init();
  // The music plays at half its volume throughout; the speed-up's brighter tune joins
  // with the boosts.
  MusicSystem& music = *MusicSystem::Instance();
  music.PlayBGM(BGMName::Common, true);
  music.SetBGMVolumeDown(true);
}

void GameSystem::Register(IInitialObserver* observer) {
  if (observer && std::find(iniObservers.begin(), iniObservers.end(), observer) == iniObservers.end())
    iniObservers.push_back(observer);
}

void GameSystem::NotifyEnd() {
  for (size_t i = 0; i < iniObservers.size(); ++i) iniObservers[i]->OnInitialEnd();
}

std::string GameSystem::GetTrailColor() {
  if (ListTrailColor.empty()) return "000000";
  auto* e = engine::Engine::Current();
  const int count = static_cast<int>(ListTrailColor.size());
  const int index = Common::CheckValid_Int(e ? e->random.Range(0, count) : 0, 0, count - 1);
  std::string color = ListTrailColor[size_t(index)];
  ListTrailColor.erase(ListTrailColor.begin() + index);
  return color;
}

void GameSystem::UpdateDo() {
  if (engine::Engine::Current()->input.BackKeyDown()) EscapeDo();
}

// The top open popup takes the back key; with none open the game asks whether to quit.
void GameSystem::EscapeDo() {
  if (UIStation::HasInstance() && UIStation::Instance()->EscapeDo()) return;
  engine::Engine::Current()->scheduler.StartDetached(ShowQuit());
}

engine::Async<void> GameSystem::ShowQuit() {
  PopupQuit* quit = co_await UIStation::Canvas<PopupQuit>();
  quit->Show();
}

void GameSystem::SaveData() {
  PlayerDataSystem& players = PlayerDataSystem::Instance();
  if (placeGroup) placeGroup->SetAllPlaces();
  const engine::DateTime now = Common::Now();
  players.SetCloseAppTime(now);
  players.SetLeaveStageTime(now);
  players.SetAppVersion(engine::Engine::Current()->Device().appVersion);
  players.Save();
}

void GameSystem::UpdateDPI(const DpiValue& dpiValue) {
  if (CameraMain) CameraMain->orthographicSize = dpiValue.CameraSize;
}

void GameSystem::OnCD(bool isCD) { MusicSystem::Instance()->PlayBGM(isCD ? BGMName::SpeedUp : BGMName::Common, true); }

// Leaving saves, then invites the player back; coming back clears the invitations.
void GameSystem::OnApplicationPause(bool paused) {
  if (!paused) return;
  SaveData();
  MobileNotification::DoNotification();
}

void GameSystem::OnApplicationFocus(bool focused) {
  if (focused) MobileNotification::CancelPush();
}

void GameSystem::OnApplicationQuit() {
  SaveData();
  MobileNotification::DoNotification();
}

}  // namespace game
