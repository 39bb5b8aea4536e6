/*
 * Runs a blocking overlay whose icon a per-frame coroutine turns: Show starts it and keeps it in
 * turning_, and Hide resets turning_ before the base class hides the popup, so no turning goes on
 * behind a closed overlay.
 */
#include "game/ui/popups/PopupLoading.h"

#include <cmath>

#include "engine/Engine.h"
#include "engine/ui/Image.h"
#include "game/core/Common.h"
#include "game/ui/popups/PopupKit.h"

namespace game {

void PopupLoading::Show() {
  GUIBase::Show();
  if (ImageBlock) ImageBlock->color = Common::HexToColor("00000080");
  if (!ImageLoading) return;
  ImageLoading->color = engine::Color::White();
  turning_ = engine::Engine::Current()->scheduler.Start(Turn(engine::Ref<engine::SceneObject>(ImageLoading->Object())));
}

void PopupLoading::Hide() {
  turning_.Reset();
  GUIBase::Hide();
}

// Real time: the overlay keeps turning whatever the game's time scale.
engine::Async<void> PopupLoading::Turn(engine::Ref<engine::SceneObject> icon) {
  const engine::FrameClock& clock = engine::Engine::Current()->clock;
  for (engine::SceneObject* o = icon.Get(); o; o = icon.Get()) {
    // At 60 frames a second a step is 300 / 60 = 5 degrees, so a turn takes 1.2 seconds; fmod
    // keeps the angle within one turn however long it runs.
    o->SetLocalRotation(std::fmod(o->LocalRotation() - kTurnDegreesPerSecond * clock.UnscaledDeltaTime(), 360.0f));
    co_await engine::NextFrame{};
  }
}

std::unique_ptr<engine::SceneObject> BuildPopupLoading() {
  auto root = popup_kit::Root("PopupLoading", engine::Color::Rgba8(0, 0, 0, 128));
  auto* popup = root->AddComponent<PopupLoading>();
  popup->ImageBlock = root->GetComponent<engine::Image>();
  popup->ImageLoading = popup_kit::Picture(*root, "ImageLoading", "LoadingIcon", {0, 0}, {190, 190});
  return root;
}

}  // namespace game
