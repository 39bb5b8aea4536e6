/*
 * Connects the speed-up button and its countdown label to the speed-up system. A press calls DoCD
 * there; the bar changes no display itself but waits for OnCD and OnCDTime to report back. Both
 * share shownSecond_, which spares the label needless writes.
 */
#include "game/ui/hud/CanvasBottomLeft.h"

#include <cmath>
#include <limits>

#include "engine/anim/Animator.h"
#include "engine/ui/Button.h"
#include "engine/ui/Label.h"
#include "game/audio/MusicSystem.h"
#include "game/core/Common.h"
#include "game/economy/SpeedUpSystem.h"
#include "game/scene/GameSystem.h"
#include "game/tutorial/TutorialSystem.h"
#include "game/ui/AnchoredY.h"
#include "game/ui/DpiSystem.h"

namespace game {

void CanvasBottomLeft::Awake() {
  if (SpeedUpSystem* speedUp = GameSystem::SpeedUp()) {
    speedUp->RegisterCD(this);
    speedUp->RegisterCDTime(this);
  }
  DpiSystem::Instance().Register(this);
}

void CanvasBottomLeft::OnDestroy() {
  // Looked up again instead of kept from Awake, as the speed-up may be absent by now.
  if (SpeedUpSystem* speedUp = GameSystem::SpeedUp()) {
    speedUp->UnRegisterCD(this);
    speedUp->UnRegisterCDTime(this);
  }
  if (DpiSystem::HasInstance()) DpiSystem::Instance().UnRegister(this);
}

void CanvasBottomLeft::UpdateDPI(const DpiValue& dpiValue) { SetAnchoredY(ButtonSpeedUp, dpiValue.ButtonSpeedUpY); }

void CanvasBottomLeft::Start() {
  if (ButtonSpeedUp) ButtonSpeedUp->AddListener([this] { SpeedUp(); });
}

void CanvasBottomLeft::ActiveButtons() {
  if (ButtonSpeedUp) ButtonSpeedUp->Object().SetActive(TutorialSystem::Instance().HadTip(BirdLv4));
}

void CanvasBottomLeft::SpeedUp() {
  if (GameSystem::IsHolding()) return;
  MusicSystem::Instance()->PlaySound(SoundName::ButtonYes);
  if (SpeedUpSystem* speedUp = GameSystem::SpeedUp()) speedUp->DoCD();
}

void CanvasBottomLeft::OnCD(bool isCD, const std::type_info& type) {
  // The sender's type comes with the call, so reports from other cool-downs are ignored.
  if (type != typeid(SpeedUpSystem)) return;
  if (timeBadge) timeBadge->SetActive(isCD);
  if (SpeedUpAnimation && SpeedUpAnimation->controller) SpeedUpAnimation->Play(isCD ? "Loop" : "Tips");
  // No real second is -1, so the next OnCDTime writes the label even if the number is the one
  // shown before.
  shownSecond_ = -1;
}

// The label changes once a second; the frames between write nothing.
void CanvasBottomLeft::OnCDTime(double second, const std::type_info& type) {
  if (type != typeid(SpeedUpSystem) || !TextSpeedUpTime) return;
  // Rounded down and never negative: 59.9 shows as 59, -0.2 as 0. The cap comes before the cast
  // because converting a double too large for int is undefined.
  const double whole = std::floor(std::max(0.0, second));
  const int total = whole >= double(std::numeric_limits<int>::max()) ? std::numeric_limits<int>::max() : int(whole);
  if (total == shownSecond_) return;
  shownSecond_ = total;
  TextSpeedUpTime->text = Common::TimeString(total);
}

}  // namespace game
