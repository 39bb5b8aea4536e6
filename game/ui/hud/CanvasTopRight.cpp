#include "game/ui/hud/CanvasTopRight.h"

#include "engine/core/Log.h"
#include "engine/ui/Button.h"
#include "game/audio/MusicSystem.h"
#include "game/core/DebugMode.h"
#include "game/scene/GameSystem.h"
#include "game/tutorial/TutorialSystem.h"
#include "game/ui/AnchoredY.h"
#include "game/ui/DpiSystem.h"

namespace game {

void CanvasTopRight::Awake() { DpiSystem::Instance().Register(this); }

void CanvasTopRight::OnDestroy() {
  if (DpiSystem::HasInstance()) DpiSystem::Instance().UnRegister(this);
}

// The cheat buttons hang below the option button, wherever the shape puts it.
void CanvasTopRight::UpdateDPI(const DpiValue& dpiValue) {
  SetAnchoredY(ButtonOption, dpiValue.ButtonOptionY);
  SetAnchoredY(AddMoneyCheatButton, dpiValue.ButtonOptionY - kCheatButtonStep);
  SetAnchoredY(CloneAllDifferentButton, dpiValue.ButtonOptionY - 2 * kCheatButtonStep);
}

void CanvasTopRight::Start() {
  if (ButtonOption) ButtonOption->AddListener([this] { Option(); });
  if (CloneAllDifferentButton) DebugMode::Instance()->ConnectCloneAllDifferent(*CloneAllDifferentButton);
}

void CanvasTopRight::ActiveButtons() {
  if (ButtonOption) ButtonOption->Object().SetActive(TutorialSystem::Instance().HadTip(DragToMerge2));
}

// Its popup arrives with the popups; until then the press is written down.
void CanvasTopRight::Option() {
  if (GameSystem::IsHolding()) return;
  MusicSystem::Instance()->PlaySound(SoundName::ButtonYes);
  engine::Log::Info("popup Option requested");
}

}  // namespace game
