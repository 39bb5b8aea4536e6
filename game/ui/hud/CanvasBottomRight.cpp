#include "game/ui/hud/CanvasBottomRight.h"

#include "engine/core/Log.h"
#include "engine/ui/Button.h"
#include "game/audio/MusicSystem.h"
#include "game/scene/GameSystem.h"
#include "game/tutorial/TutorialSystem.h"
#include "game/ui/AnchoredY.h"
#include "game/ui/DpiSystem.h"

namespace game {

void CanvasBottomRight::Awake() { DpiSystem::Instance().Register(this); }

void CanvasBottomRight::OnDestroy() {
  if (DpiSystem::HasInstance()) DpiSystem::Instance().UnRegister(this);
}

// The album's highlight, once it is there, moves with the button.
void CanvasBottomRight::UpdateDPI(const DpiValue& dpiValue) { SetAnchoredY(ButtonAlbum, dpiValue.ButtonAlbumY); }

void CanvasBottomRight::Start() {
  if (ButtonAlbum) ButtonAlbum->AddListener([this] { Album(); });
}

void CanvasBottomRight::ActiveButtons() {
  if (ButtonAlbum) ButtonAlbum->Object().SetActive(TutorialSystem::Instance().HadTip(DragToTrack2));
}

// Its popup arrives with the popups; until then the press is written down.
void CanvasBottomRight::Album() {
  if (GameSystem::IsHolding()) return;
  MusicSystem::Instance()->PlaySound(SoundName::ButtonYes);
  engine::Log::Info("popup Album requested");
}

}  // namespace game
