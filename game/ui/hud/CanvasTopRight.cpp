/*
 * Fits the option button and its cheat button to the screen's shape and queues the option popup on
 * a press. Awake registers for the shape, which arrives through UpdateDPI, and OnDestroy takes the
 * registration back.
 */
#include "game/ui/hud/CanvasTopRight.h"

#include "engine/ui/Button.h"
#include "game/audio/MusicSystem.h"
#include "game/scene/GameSystem.h"
#include "game/tutorial/TutorialSystem.h"
#include "game/ui/AnchoredY.h"
#include "game/ui/DpiSystem.h"
#include "game/ui/UIStation.h"
#include "game/ui/popups/PopupOption.h"

namespace game {

void CanvasTopRight::Awake() { DpiSystem::Instance().Register(this); }

void CanvasTopRight::OnDestroy() {
  if (DpiSystem::HasInstance()) DpiSystem::Instance().UnRegister(this);
}

// The cheat button hangs below the option button, wherever the shape puts it.
void CanvasTopRight::UpdateDPI(const DpiValue& dpiValue) {
  SetAnchoredY(ButtonOption, dpiValue.ButtonOptionY);
  // With ButtonOptionY at -100 the cheat button lands at -225, one step of 125 lower.
  SetAnchoredY(AddMoneyCheatButton, dpiValue.ButtonOptionY - kCheatButtonStep);
}

void CanvasTopRight::Start() {
  if (ButtonOption) ButtonOption->AddListener([this] { Option(); });
}

void CanvasTopRight::ActiveButtons() {
  if (ButtonOption) ButtonOption->Object().SetActive(TutorialSystem::Instance().HadTip(DragToMerge2));
}

void CanvasTopRight::Option() {
  // While the game is holding, a press is dropped without even a sound.
  if (GameSystem::IsHolding()) return;
  MusicSystem::Instance()->PlaySound(SoundName::ButtonYes);
  if (UIStation* station = UIStation::Instance()) station->AddToLine(eUI::Option, {PopupOption::PopShow, {}});
}

}  // namespace game
