#pragma once
// The base of an ad format's client: its unit, the callback of the current request, and
// the delayed re-load that follows a failed load. The SDK's events reach its handlers on
// the main loop (the rewarded client takes them over from whatever thread sent them).
#include <memory>
#include <string>

#include "engine/platform/IRewardedAd.h"
#include "engine/sched/Async.h"
#include "engine/sched/ScopedRoutine.h"

namespace game {

class AdsCallBack;

class AdsClient {
 public:
  static constexpr float DELAY_SECONDS = 5.0f;

  explicit AdsClient(std::string adUnitId) : AdUnitID(std::move(adUnitId)) {}
  virtual ~AdsClient();
  AdsClient(const AdsClient&) = delete;
  AdsClient& operator=(const AdsClient&) = delete;

  std::string AdUnitID;
  std::shared_ptr<AdsCallBack> adsCallBack;  // replaced by each new request
  // The pending re-load after a failed load; empty when no retry is waiting. It stays
  // until the next loaded event, so a request meanwhile starts no second load.
  engine::ScopedRoutine delayset;

  virtual void Create() {}
  virtual void LoadAd() {}
  // The handlers of the SDK's events: each logs, then tells the callback of the request.
  virtual void OnLoaded(const std::string& sender);
  virtual void OnFailedToLoad(const std::string& sender, const engine::AdError& error);

  void SetAdsCallBack(std::shared_ptr<AdsCallBack> callBack) { adsCallBack = std::move(callBack); }
  // Loads again after delaySeconds of real time.
  void DelayLoad(float delaySeconds);
  bool IsRetryWaiting() const { return delayset.IsActive(); }
  void CancelDelayLoad() { delayset.Reset(); }
  // A new ad object, loading, for the next request.
  void CreateAndLoadAd();
  void OnOpening(const std::string& sender, AdsCallBack* callBack);
  void OnClosed(const std::string& sender, AdsCallBack* callBack);
  void OnPaid(const std::string& sender, const engine::AdValue& value, AdsCallBack* callBack);
  void TimeOutProcess(AdsCallBack* callBack);

 protected:
  // Each client's first load: what a derived constructor runs once it is complete.
  void Begin(bool preload);

 private:
  static engine::Async<void> LoadAfter(AdsClient* self, float delaySeconds);
};

}  // namespace game
