#include "game/ui/popups/AdsWaitOverlay.h"

#include "engine/Engine.h"
#include "game/ui/UIStation.h"
#include "game/ui/popups/PopupLoading.h"

namespace game {

void AdsWaitOverlay::ShowWait() {
  wanted_ = true;
  engine::Engine::Current()->scheduler.StartDetached(Open(this));
}

void AdsWaitOverlay::HideWait() {
  wanted_ = false;
  if (UIStation::IsOpen(eUI::Loading)) UIStation::Hide(eUI::Loading);
}

// The overlay lives for the process; the popup is preloaded, so this ends in the frame it
// starts. A wait that ended before it could open leaves it closed.
engine::Async<void> AdsWaitOverlay::Open(AdsWaitOverlay* self) {
  PopupLoading* loading = co_await UIStation::Canvas<PopupLoading>();
  if (self->wanted_ && !loading->IsOpen()) loading->Show();
}

}  // namespace game
