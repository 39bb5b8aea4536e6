#pragma once
// One video of the house: it loads as its house's settings say, and once shown counts
// down to the reward while the screen shows it. The player may close it at any time; a
// close before the end of the countdown earns nothing. Shown once, then used up.
#include <string>

#include "engine/platform/IRewardedAd.h"
#include "engine/sched/ScopedTimer.h"

namespace engine {

class HouseAds;

class HouseRewardedAd final : public IRewardedAd {
 public:
  static constexpr double kRewardSeconds = 5;
  // The watching player presses close this long after the button has come.
  static constexpr double kWatcherCloseSeconds = 0.5;
  // The player who gives up closes the video this far into it.
  static constexpr double kAbortSeconds = 1;

  HouseRewardedAd(HouseAds& house, std::string name);
  ~HouseRewardedAd() override;
  HouseRewardedAd(const HouseRewardedAd&) = delete;
  HouseRewardedAd& operator=(const HouseRewardedAd&) = delete;

  void Subscribe(RewardedAdEvents events) override { events_ = std::move(events); }
  // Starts a load afresh unless a video is held or showing; an earlier unanswered load
  // is given up.
  void Load() override;
  bool IsLoaded() const override { return stage_ == Stage::Loaded; }
  void Show() override;
  std::string Name() const override { return name_; }

  // For the screen while it shows the video.
  bool IsShowing() const { return stage_ == Stage::Showing; }
  double SecondsLeft() const;
  bool RewardEarned() const { return earned_; }
  // The close button: the video ends, with the reward only if the countdown had ended.
  void PressClose();

 private:
  enum class Stage { Empty, Loading, Loaded, Showing, Used };
  void Answer();
  void Earn();

  HouseAds& house_;
  std::string name_;
  RewardedAdEvents events_;
  Stage stage_ = Stage::Empty;
  double shownAt_ = 0;
  bool earned_ = false;
  ScopedTimer load_, reward_, close_;
};

}  // namespace engine
