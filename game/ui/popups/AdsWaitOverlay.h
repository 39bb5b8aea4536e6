#pragma once
// The loading overlay as the ads service's wait screen: shown while a rewarded video is
// awaited, hidden when it comes or the wait runs out.
#include "engine/sched/Async.h"
#include "game/ads/IAdsWaitScreen.h"

namespace game {

class AdsWaitOverlay final : public IAdsWaitScreen {
 public:
  void ShowWait() override;
  void HideWait() override;

 private:
  static engine::Async<void> Open(AdsWaitOverlay* self);
  bool wanted_ = false;
};

}  // namespace game
