#include "game/ui/hud/CanvasBottomLeft.h"

#include "engine/core/Log.h"
#include "engine/ui/Button.h"
#include "game/audio/MusicSystem.h"
#include "game/scene/GameSystem.h"
#include "game/tutorial/TutorialSystem.h"
#include "game/ui/AnchoredY.h"
#include "game/ui/DpiSystem.h"

namespace game {

void CanvasBottomLeft::Awake() { DpiSystem::Instance().Register(this); }

void CanvasBottomLeft::OnDestroy() {
  if (DpiSystem::HasInstance()) DpiSystem::Instance().UnRegister(this);
}

void CanvasBottomLeft::UpdateDPI(const DpiValue& dpiValue) { SetAnchoredY(ButtonSpeedUp, dpiValue.ButtonSpeedUpY); }

void CanvasBottomLeft::Start() {
  if (ButtonSpeedUp) ButtonSpeedUp->AddListener([this] { SpeedUp(); });
}

void CanvasBottomLeft::ActiveButtons() {
  if (ButtonSpeedUp) ButtonSpeedUp->Object().SetActive(TutorialSystem::Instance().HadTip(BirdLv4));
}

// Its popup (or, for the speed-up, its ad) arrives later; until then the press is
// written down.
void CanvasBottomLeft::SpeedUp() {
  if (GameSystem::IsHolding()) return;
  MusicSystem::Instance()->PlaySound(SoundName::ButtonYes);
  engine::Log::Info("speed-up boost requested");
}

}  // namespace game
