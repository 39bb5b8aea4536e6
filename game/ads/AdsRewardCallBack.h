#pragma once
// The callback of one rewarded-video request. Its close event is the feature's granted
// action: it runs exactly once, on the main loop, and only when the player earned the
// reward of the showing. Real SDKs send the reward and the close in either order, so the
// grant comes one frame after the close when the reward came first, or one frame after
// the reward when it came after the close; a showing closed without a reward grants
// nothing, and a second close or reward event of the same showing adds nothing.
#include "engine/sched/Async.h"
#include "engine/sched/ScopedRoutine.h"
#include "game/ads/AdsCallBack.h"

namespace game {

class AdsRewardCallBack final : public AdsCallBack {
 public:
  using AdsCallBack::AdsCallBack;

  CallBackEvent FailToShowEvent;
  CallBackEvent RewardEvent;  // runs after a close without the reward (the game sets none)
  bool IsAdReward = false;    // the player earned the reward of this showing

  void OnFailToLoad() override { Run(FailToLoadEvent); }
  void OnOpen() override;
  void OnFailToShow() { Run(FailToShowEvent); }
  void OnReward();
  void OnClose() override;
  engine::Async<void> DelayOnClose() override;

  bool Closed() const { return closed_; }
  bool Granted() const { return granted_; }

 private:
  engine::Async<void> GrantNextFrame();
  void Grant();

  bool opened_ = false;
  bool closed_ = false;
  bool closeHandled_ = false;  // the frame after the close has passed
  bool granted_ = false;
  engine::ScopedRoutine lateGrant_;
};

}  // namespace game
