#pragma once
// The desktop's ads SDK: the house video. No network; a load finds a video (or none, or
// an error) after the delay its settings give, and a showing is a full-screen card the
// game draws (IHouseVideoScreen) with a countdown of five seconds, the reward at its end,
// and a close button. Its events come in the order a real SDK sends them: opening, the
// earned reward, closed. Everything runs on the main thread in the timers stage, in
// unscaled time (a video plays on whatever the game's time scale).
#include <memory>
#include <string>

#include "engine/core/FrameClock.h"
#include "engine/platform/HouseAdsSettings.h"
#include "engine/platform/IAdsSdk.h"
#include "engine/platform/IHouseVideoScreen.h"
#include "engine/sched/ScopedTimer.h"
#include "engine/sched/Timers.h"

namespace engine {

class HouseAds final : public IAdsSdk {
 public:
  HouseAds(TimerQueue& timers, const FrameClock& clock) : timers_(timers), clock_(clock) {}

  // Read at every load and every showing, so a change applies from the next one on.
  HouseAdsSettings settings;

  void UseScreen(IHouseVideoScreen* screen) { screen_ = screen; }
  IHouseVideoScreen* Screen() const { return screen_; }
  TimerQueue& Timers() { return timers_; }
  const FrameClock& Clock() const { return clock_; }

  // Completes in the next timers stage with the one adapter, the house itself.
  void Initialize(InitComplete onComplete) override;
  std::unique_ptr<IRewardedAd> CreateRewardedAd(const std::string& adUnitId) override;

 private:
  TimerQueue& timers_;
  const FrameClock& clock_;
  IHouseVideoScreen* screen_ = nullptr;
  ScopedTimer init_;
  int made_ = 0;
};

}  // namespace engine
