/*
 * Plays one house video through its life: Load starts a delay, Answer ends it as Loaded or Empty,
 * Show opens the card and starts the reward countdown, and PressClose ends the showing as Used.
 * The stage guards each step, and timers drive them, except for a close pressed by the player.
 */
#include "engine/platform/HouseRewardedAd.h"

#include <algorithm>

#include "engine/platform/HouseAds.h"

namespace engine {

HouseRewardedAd::HouseRewardedAd(HouseAds& house, std::string name) : house_(house), name_(std::move(name)) {}

// An object dropped while it shows takes its card down; it tells nobody any more.
HouseRewardedAd::~HouseRewardedAd() {
  if (stage_ == Stage::Showing)
    if (IHouseVideoScreen* screen = house_.Screen()) screen->CloseVideo();
}

void HouseRewardedAd::Load() {
  // A used ad can't load again; a new object is needed. A load that failed may be retried, and a
  // repeated call while loading starts the delay afresh.
  if (stage_ == Stage::Loaded || stage_ == Stage::Showing || stage_ == Stage::Used) return;
  stage_ = Stage::Loading;
  load_.Reset();
  // With no timer started, the ad stays in Loading and no event is sent.
  if (house_.settings.fill == HouseAdsSettings::Fill::NoFill) return;
  load_ = house_.Timers().After(
      house_.settings.loadDelaySeconds, [this] { Answer(); }, true);
}

void HouseRewardedAd::Answer() {
  if (house_.settings.fill == HouseAdsSettings::Fill::Error) {
    stage_ = Stage::Empty;
    if (events_.failedToLoad)
      events_.failedToLoad({house_.settings.errorCode,
                            "the house video could not load (code " + std::to_string(house_.settings.errorCode) + ")"});
    return;
  }
  stage_ = Stage::Loaded;
  if (events_.loaded) events_.loaded();
}

void HouseRewardedAd::Show() {
  if (stage_ != Stage::Loaded) {
    if (events_.failedToShow) events_.failedToShow({0, "no house video is loaded"});
    return;
  }
  stage_ = Stage::Showing;
  shownAt_ = house_.Clock().UnscaledTime();
  earned_ = false;
  reward_ = house_.Timers().After(
      kRewardSeconds, [this] { Earn(); }, true);
  if (house_.settings.choice == HouseAdsSettings::Choice::Abort)
    close_ = house_.Timers().After(
        kAbortSeconds, [this] { PressClose(); }, true);
  if (IHouseVideoScreen* screen = house_.Screen()) screen->OpenVideo(*this);
  if (events_.opening) events_.opening();
}

// One and a half seconds into the five-second countdown this gives 3.5; the clamp keeps it at zero
// once the time is up.
double HouseRewardedAd::SecondsLeft() const {
  if (stage_ != Stage::Showing) return 0;
  return std::max(0.0, kRewardSeconds - (house_.Clock().UnscaledTime() - shownAt_));
}

// The stage stays Showing, so the card remains open until PressClose.
void HouseRewardedAd::Earn() {
  earned_ = true;
  if (events_.earnedReward) events_.earnedReward({"Reward", 1});
  if (house_.settings.choice == HouseAdsSettings::Choice::Watch)
    close_ = house_.Timers().After(
        kWatcherCloseSeconds, [this] { PressClose(); }, true);
}

void HouseRewardedAd::PressClose() {
  // A second close finds the stage already Used and does nothing, so closed is sent once per
  // showing.
  if (stage_ != Stage::Showing) return;
  stage_ = Stage::Used;
  // Closing before the countdown ends forfeits the reward.
  reward_.Reset();
  close_.Reset();
  if (IHouseVideoScreen* screen = house_.Screen()) screen->CloseVideo();
  if (events_.closed) events_.closed();
}

}  // namespace engine
