#include "game/ui/hud/CanvasTopRight.h"

#include "engine/core/Log.h"
#include "engine/ui/Button.h"
#include "game/audio/MusicSystem.h"
#include "game/scene/GameSystem.h"
#include "game/tutorial/TutorialSystem.h"

namespace game {

void CanvasTopRight::Start() {
  if (ButtonOption) ButtonOption->AddListener([this] { Option(); });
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
