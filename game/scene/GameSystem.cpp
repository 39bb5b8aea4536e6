#include "game/scene/GameSystem.h"

#include <algorithm>

#include "engine/Engine.h"
#include "engine/core/Log.h"
#include "engine/render/Camera.h"
#include "game/ads/AdsSystem.h"
#include "game/audio/MusicSystem.h"
#include "game/board/BirdCloner.h"
#include "game/board/PlaceGroup.h"
#include "game/board/SellGroup.h"
#include "game/core/Common.h"
#include "game/core/UpdateSystem.h"
#include "game/economy/OfflineSystem.h"
#include "game/economy/Profit5XSystem.h"
#include "game/economy/SpeedUpSystem.h"
#include "game/economy/ValueSystem.h"
#include "game/localization/LocalizationTable.h"
#include "game/notifications/MobileNotification.h"
#include "game/resources/PreLoadSystem.h"
#include "game/resources/ResourceStation.h"
#include "game/save/PlayerDataSystem.h"
#include "game/save/SettingsSystem.h"
#include "game/track/BackgroundSystem.h"
#include "game/track/BirdFlyGroup.h"
#include "game/tutorial/TutorialSystem.h"
#include "game/ui/DpiSystem.h"
#include "game/ui/ShareNote.h"
#include "game/ui/UIStation.h"
#include "game/ui/hud/CanvasBottom.h"
#include "game/ui/hud/CanvasMain.h"
#include "game/ui/popups/PopupQuit.h"

namespace game {

GameSystem::GameSystem()
    : ListTrailColor{"FF3232", "FFEA00", "FFF600", "2AFF00", "00FF9C",
                     "5CFFF5", "259BFF", "4D5EFF", "CC00FF", "FE82FF"},
      speedUpSystem(std::make_unique<game::SpeedUpSystem>()),
      profit5XSystem(std::make_unique<game::Profit5XSystem>()),
      offlineSystem(std::make_unique<game::OfflineSystem>()) {}

GameSystem::~GameSystem() = default;

SpeedUpSystem* GameSystem::SpeedUp() { return HasInstance() ? Instance()->speedUpSystem.get() : nullptr; }
Profit5XSystem* GameSystem::Profit5X() { return HasInstance() ? Instance()->profit5XSystem.get() : nullptr; }
game::OfflineSystem* GameSystem::Offline() { return HasInstance() ? Instance()->offlineSystem.get() : nullptr; }

IMainHud* GameSystem::Hud() { return HasInstance() ? Instance()->canvasMain : nullptr; }

int GameSystem::NowStage() {
  const auto* e = engine::Engine::Current();
  const engine::Scene* s = e ? e->scenes.ActiveScene() : nullptr;
  return s ? s->BuildIndex() : 1;
}

// The conductor wakes before the scene's other parts: it makes itself the instance they
// find, so that they can register with its boosts as they wake.
void GameSystem::Awake() {
  Instance();
  speedUpSystem->RegisterCD(this);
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
  engine::Log::Info("AdsSystem.Instance.Initialize()");
  AdsSystem::Instance().Initialize();
  self->Init();
  co_await engine::NextFrame{};
  TutorialSystem::Instance().ActiveTipTask();
  TutorialSystem::Instance().ActivePollingTask();
  co_await engine::NextFrame{};
  if (!(self = ref.Get())) co_return;
  // The time away since the last departure: money with its popup, and boxes.
  self->offlineSystem->BoxCloner = self->birdCloner;
  self->offlineSystem->Init();
  self->NotifyEnd();
  self->started_ = true;
  self->TellOfRepairedStore();
}

// In the short note over the game that also says where a shared picture went.
void GameSystem::TellOfRepairedStore() {
  const std::string& keptAs = SettingsSystem::Store().Repaired();
  if (keptAs.empty()) return;
  ShareNote* note = engine::Engine::Current()->scenes.FindComponent<ShareNote>();
  const auto* texts = ResourceStation::Instance().LoadedTable<LocalizationTable>();
  if (!note || !texts) return;
  note->Show(texts->LocalizationText("Note_SaveStoreRepaired"));
  engine::Log::Info("the player is told that the save store was repaired (the old one is kept as " + keptAs + ")");
}

// Every service starts here, in this order: money and level, the box spawner, the
// decorations, the board with its birds, boxes and runners, the two boosts, the HUD,
// then the music. The ones not listed yet join with their part of the game.
void GameSystem::Init() {
  // The scene was built while the preload ran: its generated pictures go on now.
  if (birdFlyGroup) birdFlyGroup->DressUp();
  if (sellGroup) sellGroup->DressUp();
  if (background) background->DressUp();
  if (canvasMain) canvasMain->DressUp();
  ValueSystem::Instance().Init();
  if (birdCloner) birdCloner->Init();
  if (background) background->Init();
  if (placeGroup) placeGroup->Init();
  // Each boost starts as its saved end time says; the music, the runners and the HUD
  // hear which, and the tune starts with it.
  speedUpSystem->Init();
  profit5XSystem->Init();
  if (canvasMain) canvasMain->Init();
  if (canvasMain && canvasMain->canvasBottom) canvasMain->canvasBottom->Init();
  // The music plays at half its volume throughout.
  MusicSystem::Instance()->SetBGMVolumeDown(true);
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
  if (engine::Engine::Current()->input.BackKeyDown() && !BackKeyTakenByVideo()) EscapeDo();
  AutoSave();
}

// Idle play changes the save too (the runners' laps pay money) without any event that
// saves: without this, an hour of watching the runners was lost to a crash.
void GameSystem::AutoSave() {
  const PlayerDataSystem& players = PlayerDataSystem::Instance();
  if (started_ && players.HasUnsavedChanges() && players.SecondsSinceSave() >= AUTOSAVE_SECONDS) SaveData();
}

// On a phone the back key during an ad goes to the ad's own screen. Let through, it closed
// the popup that asked for the video (its reward was lost at the video's end) and opened
// the quit question behind the video.
bool GameSystem::BackKeyTakenByVideo() { return AdsSystem::HasInstance() && AdsSystem::Instance().IsVideoOnScreen(); }

// The top open popup takes the back key; with none open the game asks whether to quit.
void GameSystem::EscapeDo() {
  if (UIStation::HasInstance() && UIStation::Instance()->EscapeDo()) return;
  engine::Engine::Current()->scheduler.StartDetached(ShowQuit());
}

engine::Async<void> GameSystem::ShowQuit() {
  PopupQuit* quit = co_await UIStation::Canvas<PopupQuit>();
  quit->Show();
}

// The leave time is stamped on every save of the whole board: after a crash, the time
// away is counted from the last moment the save knew the game was running.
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

void GameSystem::OnCD(bool isCD, const std::type_info& type) {
  if (type != typeid(game::SpeedUpSystem)) return;
  MusicSystem::Instance()->PlayBGM(isCD ? BGMName::SpeedUp : BGMName::Common, true);
}

// Leaving saves, then invites the player back. Coming back from the background pays the
// time away (from the first playable frame on; before it, the start grants it); then, as
// with the focus again, the boosts take their seconds from the clock, which went on
// meanwhile (twice is harmless: a re-read only reads); the focus also clears the
// invitations.
void GameSystem::OnApplicationPause(bool paused) {
  if (!paused) {
    if (started_) offlineSystem->MathOffline();
    return SyncBoosts();
  }
  SaveData();
  MobileNotification::DoNotification();
}

void GameSystem::OnApplicationFocus(bool focused) {
  if (!focused) return;
  SyncBoosts();
  MobileNotification::CancelPush();
}

void GameSystem::SyncBoosts() {
  speedUpSystem->UpdateCD();
  profit5XSystem->UpdateCD();
}

void GameSystem::OnApplicationQuit() {
  SaveData();
  MobileNotification::DoNotification();
}

}  // namespace game
