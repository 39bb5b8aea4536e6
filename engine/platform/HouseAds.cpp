/*
 * Reports readiness through a zero-delay timer and gives each ad this object, from which it takes
 * settings, timers, clock and screen.
 */
#include "engine/platform/HouseAds.h"

#include "engine/platform/HouseRewardedAd.h"

namespace engine {

void HouseAds::Initialize(InitComplete onComplete) {
  init_ = timers_.After(
      0,
      [done = std::move(onComplete)] {
        if (done) done({{"HouseVideo", "Ready", "the desktop's own video, drawn by the game"}});
      },
      true);
}

std::unique_ptr<IRewardedAd> HouseAds::CreateRewardedAd(const std::string& adUnitId) {
  // The counter is raised first, so names start at "HouseVideo#1".
  return std::make_unique<HouseRewardedAd>(*this, "HouseVideo#" + std::to_string(++made_) + " (" + adUnitId + ")");
}

}  // namespace engine
