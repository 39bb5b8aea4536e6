#pragma once
// The mobile ads SDK as the game calls it: initialised once (the completion tells each ad
// network adapter's state), then rewarded-video ad objects made for an ad unit. On the
// desktop it is the house video (HouseAds); a phone build puts its SDK behind this.
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/platform/IRewardedAd.h"

namespace engine {

struct AdapterStatus {
  std::string name;
  std::string state;  // "Ready", "NotReady"
  std::string description;
};

class IAdsSdk {
 public:
  using InitComplete = std::function<void(const std::vector<AdapterStatus>& adapters)>;

  virtual ~IAdsSdk() = default;
  virtual void Initialize(InitComplete onComplete) = 0;
  virtual std::unique_ptr<IRewardedAd> CreateRewardedAd(const std::string& adUnitId) = 0;
};

}  // namespace engine
