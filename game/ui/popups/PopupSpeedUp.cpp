/*
 * Plays the speed-up banner and its streaks once, then closes by a timer. Show starts both
 * animations and the countdown, and Hide undoes all of it: timer, popup, queue entry and streaks.
 * The builder at the end makes the two animated objects that Show drives.
 */
#include "game/ui/popups/PopupSpeedUp.h"

#include "engine/anim/Animator.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "game/core/Common.h"
#include "game/resources/ClipLibrary.h"
#include "game/ui/UIStation.h"
#include "game/ui/popups/PopupKit.h"

namespace game {

engine::Async<void> PopupSpeedUp::PopShow(PopupArgs) {
  PopupSpeedUp* popup = co_await UIStation::Canvas<PopupSpeedUp>();
  popup->Show();
}

void PopupSpeedUp::Awake() {
  GUIBase::Awake();
  if (SpeedLines) SpeedLines->Object().SetActive(false);
}

void PopupSpeedUp::Start() {
  if (SpeedLines) SpeedLines->Object().SetActive(true);
}

void PopupSpeedUp::Show() {
  GUIBase::Show();
  if (SpeedLines) SpeedLines->Object().SetActive(true);
  PlayFromStart(Banner, "SpeedUpShow");
  PlayFromStart(SpeedLines, "SpeedLine");
  // A repeated Show replaces the running timer, so the full 1.5 s counts from the latest one.
  closing_ = Common::Timer(kShowSeconds, [this] { Hide(); });
}

void PopupSpeedUp::Hide() {
  // Dropped first, so a Hide from elsewhere does not leave a timer that would hide a later showing
  // too early.
  closing_.Reset();
  GUIBase::Hide();
  if (UIStation::HasInstance()) UIStation::Instance()->RemoveAction(eUI::SpeedUp);
  if (SpeedLines) SpeedLines->Object().SetActive(false);
}

// The clips are read by the preload, which has finished before any popup opens.
void PopupSpeedUp::PlayFromStart(engine::Animator* animator, const char* state) {
  if (!animator) return;
  // Attached on first use and then kept. Both animators take the same clip set and differ just in
  // the state they play.
  if (!animator->controller) animator->controller = ClipLibrary::Instance().Clips(eBundle::UI, "SpeedUpBanner");
  if (animator->controller) animator->Play(state, 0);
}

std::unique_ptr<engine::SceneObject> BuildPopupSpeedUp() {
  namespace kit = popup_kit;
  auto root = kit::Root("PopupSpeedUp", engine::Color::Rgba8(10, 14, 30, 60));
  auto* popup = root->AddComponent<PopupSpeedUp>();
  // White streaks across the middle of the screen, each stretching in its own rhythm
  // (to 1.4 times their length, still inside the narrowest screen).
  engine::SceneObject* lines = kit::Ui(*root, "SpeedLines", {0.5f, 0.5f}, {0, 120}, {1000, 900});
  constexpr float kLineY[6] = {380, 250, 110, -60, -220, -360};
  constexpr float kLineX[6] = {-150, 170, -40, 190, -180, 60};
  // Each streak is 440 long, 616 at 1.4 times, so it reaches 308 from its centre. The farthest
  // centre is 190 off the middle: 190 + 308 = 498, just within the parent's half width of 500.
  // Longer or further shifted lines would break that.
  for (int i = 0; i < 6; ++i) {
    const std::string name = "Line" + std::to_string(i);
    auto* line =
        kit::Ui(*lines, name.c_str(), {0.5f, 0.5f}, {kLineX[i], kLineY[i]}, {440, 14})->AddComponent<engine::Image>();
    line->color = engine::Color::Rgba8(255, 255, 255, 170);
    line->raycastTarget = false;
  }
  popup->SpeedLines = lines->AddComponent<engine::Animator>();
  // The banner: the ribbon with the speed-up's icon and its word.
  engine::SceneObject* banner = kit::Ui(*root, "Group", {0.5f, 0.5f}, {0, 160}, {820, 240});
  popup->Banner = banner->AddComponent<engine::Animator>();
  kit::RibbonTitle(*banner, "SpeedUp_Banner", 820);
  kit::Picture(*banner, "ImageSpeedUp", "IconSpeedUp", {0, -150}, {200, 200});
  // Starts with no width or height, so the banner is not seen before its animation scales it up.
  banner->SetLocalScale({0, 0, 1});
  return root;
}

}  // namespace game
