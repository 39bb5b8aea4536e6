#pragma once
// The rewarded-video client: the SDK's ad object and the wait for it to be loaded, under
// the loading overlay, before it is shown. The events of an ad object go to the request
// it was shown for (a late reward of the video before finds its own request) and reach
// the client on the main loop whichever thread the SDK sent them on.
#include <cstdint>
#include <functional>
#include <memory>
#include <string>

#include "engine/core/MainThreadQueue.h"
#include "engine/platform/IAdsSdk.h"
#include "engine/sched/Async.h"
#include "engine/sched/ScopedRoutine.h"
#include "game/ads/AdsClient.h"

namespace game {

class AdsRewardCallBack;
class IAdsWaitScreen;

class ClientRewarded final : public AdsClient {
 public:
  static constexpr float kCheckSeconds = 0.1f;
  static constexpr float kTimeOutSeconds = 5.0f;

  // What the client reports to its service as it happens.
  struct Tally {
    std::function<void()> shown;
    std::function<void()> timedOut;
  };

  ClientRewarded(engine::IAdsSdk& sdk, engine::MainThreadQueue& mainThread, std::string adUnitId, bool preload);
  ~ClientRewarded() override;

  engine::IRewardedAd* RewardedAd() const { return current_.ad.get(); }
  IAdsWaitScreen* waitScreen = nullptr;
  Tally tally;

  void Create() override;
  void LoadAd() override;
  void OnFailedToLoad(const std::string& sender, const engine::AdError& error) override;

  // Loads now unless a video is loaded or a retry is already waiting.
  void CheckToLoadAd();
  // Waits for a loaded video (at most about 5.1 s) and shows it for the current callback.
  void RunRewardVideo();

  bool IsWaiting() const { return waiting_.IsActive(); }
  // A video is on the screen: shown and not closed yet.
  bool IsShowing() const { return showing_; }

 private:
  struct AdObject {
    std::unique_ptr<engine::IRewardedAd> ad;
    uint64_t serial = 0;
    std::shared_ptr<AdsRewardCallBack> shownFor;  // the request it was shown for
  };
  // Lets posted events find the client, or nothing once it has gone.
  struct Link {
    ClientRewarded* client;
  };

  static engine::Async<void> WaitForAd(ClientRewarded* self, std::shared_ptr<AdsRewardCallBack> callBack);
  void Subscribe(AdObject& object);
  AdObject* Find(uint64_t serial);
  void Show(const std::shared_ptr<AdsRewardCallBack>& callBack);
  // Posts an event of the ad object with that serial to the main loop, where it reaches
  // the handler if the object is still the client's.
  template <class... Args>
  std::function<void(Args...)> OnMainLoop(uint64_t serial, void (ClientRewarded::*handler)(AdObject&, Args...));
  // The handlers, on the main loop.
  void Loaded(AdObject& object);
  void FailedToLoad(AdObject& object, const engine::AdError& error);
  void Opening(AdObject& object);
  void OnFailedToShow(AdObject& object, const engine::AdError& error);
  void OnRewarded(AdObject& object, const engine::AdReward& reward);
  void Closed(AdObject& object);
  void Paid(AdObject& object, const engine::AdValue& value);

  engine::IAdsSdk& sdk_;
  engine::MainThreadQueue& mainThread_;
  std::shared_ptr<Link> link_;
  AdObject current_;
  AdObject retired_;  // the object shown last, kept for its late events
  uint64_t serials_ = 0;
  bool showing_ = false;
  engine::ScopedRoutine waiting_;
};

}  // namespace game
