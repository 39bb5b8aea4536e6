/*
 * Handles the album button with its badge and highlight. ShowTip starts a routine that loads the
 * bird table, asks whether a decoration gift is due and switches both marks to match. A click puts
 * the album in the popup queue.
 */
#include "game/ui/hud/CanvasBottomRight.h"

#include "engine/Engine.h"
#include "engine/core/Log.h"
#include "engine/ui/Button.h"
#include "game/audio/MusicSystem.h"
#include "game/resources/ResourceStation.h"
#include "game/save/PlayerDataSystem.h"
#include "game/scene/GameSystem.h"
#include "game/tables/BirdTable.h"
#include "game/track/FurnitureMilestones.h"
#include "game/tutorial/TutorialSystem.h"
#include "game/ui/AnchoredY.h"
#include "game/ui/DpiSystem.h"
#include "game/ui/UIStation.h"
#include "game/ui/popups/PopupAlbum.h"

namespace game {

void CanvasBottomRight::Awake() { DpiSystem::Instance().Register(this); }

void CanvasBottomRight::OnDestroy() {
  if (DpiSystem::HasInstance()) DpiSystem::Instance().UnRegister(this);
}

// The album's highlight moves with the button.
void CanvasBottomRight::UpdateDPI(const DpiValue& dpiValue) {
  SetAnchoredY(ButtonAlbum, dpiValue.ButtonAlbumY);
  SetAnchoredY(Light, dpiValue.ButtonAlbumY);
}

void CanvasBottomRight::Start() {
  if (ButtonAlbum) ButtonAlbum->AddListener([this] { Album(); });
  ShowTip();
}

void CanvasBottomRight::ActiveButtons() {
  // The same tip that moves the bottom bar from its Tutorial state to Normal.
  if (ButtonAlbum) ButtonAlbum->Object().SetActive(TutorialSystem::Instance().HadTip(DragToTrack2));
}

void CanvasBottomRight::ShowTip() {
  tip_ = engine::Engine::Current()->scheduler.Start(ShowTipWhenKnown(engine::Ref(*this)));
}

// Static and given a Ref, because the table load may outlast the bar; the bar is looked up only
// after the wait, and nothing is touched when it has gone.
engine::Async<void> CanvasBottomRight::ShowTipWhenKnown(engine::Ref<CanvasBottomRight> ref) {
  const bool due = co_await IsNewFurniture();
  CanvasBottomRight* self = ref.Get();
  if (!self) co_return;
  // Both marks follow the result either way, so a later call with no gift due also switches them
  // off.
  if (self->albumBadge) self->albumBadge->SetActive(due);
  if (self->Light) self->Light->SetActive(due);
}

engine::Async<bool> CanvasBottomRight::IsNewFurniture() {
  const BirdTable* birds = co_await ResourceStation::Instance().LoadJson<BirdTable>();
  // A decoration is due when the stage's bird of level 4 j is owned and the background
  // does not have the j-th decoration yet: the album shows it as a gift.
  co_return FurnitureMilestones::AnyGift(*birds);
}

void CanvasBottomRight::Album() {
  if (GameSystem::IsHolding()) return;
  MusicSystem::Instance()->PlaySound(SoundName::ButtonYes);
  // The album does not open within this call: the queue waits for the next fixed step, or for a
  // queued popup already showing to hide.
  if (UIStation* station = UIStation::Instance()) station->AddToLine(eUI::Album, {PopupAlbum::PopShow, {}});
}

}  // namespace game
