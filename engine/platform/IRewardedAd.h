#pragma once
// One rewarded-video ad object of an ads SDK: it loads one video, says whether it holds
// one, shows it full-screen and tells what happened through its events. A used object is
// not loaded again; the game makes a new one for the next video. A real SDK may send the
// events on any thread and in its own order (some send the reward after the close): the
// game takes them over to its main thread and sorts them out itself.
#include <cstdint>
#include <functional>
#include <string>

namespace engine {

struct AdError {
  int code = 0;
  std::string message;
};

struct AdReward {
  std::string type;
  double amount = 0;
};

struct AdValue {
  int64_t valueMicros = 0;
  std::string currencyCode;
};

// What an ad object tells; an event left empty is not told.
struct RewardedAdEvents {
  std::function<void()> loaded;
  std::function<void(const AdError&)> failedToLoad;
  std::function<void()> opening;
  std::function<void(const AdError&)> failedToShow;
  std::function<void(const AdReward&)> earnedReward;
  std::function<void()> closed;
  std::function<void(const AdValue&)> paid;
};

class IRewardedAd {
 public:
  virtual ~IRewardedAd() = default;
  // The events go to these from now on.
  virtual void Subscribe(RewardedAdEvents events) = 0;
  // Asks for a video with a default request; loaded or failedToLoad tells the answer.
  virtual void Load() = 0;
  virtual bool IsLoaded() const = 0;
  // Shows the loaded video full-screen (failedToShow when there is none).
  virtual void Show() = 0;
  // How the object names itself in the events' log lines.
  virtual std::string Name() const = 0;
};

}  // namespace engine
