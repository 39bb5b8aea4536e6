/*
 * Starts the ad SDK once and turns a feature's request into a wait for a video, keeping counts on
 * the way. The SDK's answer is posted to the main loop, where InitComplete makes the rewarded
 * client; until then a request is only counted and logged. ShowRewardVideo wraps the granted
 * action with a counter, hands the callback to the client and starts the wait. The posted answer
 * reaches the service through a shared link, which the destructor empties.
 */
#include "game/ads/AdsSystem.h"

#include "engine/Engine.h"
#include "engine/core/Format.h"
#include "engine/core/Log.h"
#include "game/ads/AdsRewardCallBack.h"
#include "game/ads/ClientRewarded.h"

namespace game {

AdsSystem::AdsSystem() = default;

// Events still on their way find no service.
AdsSystem::~AdsSystem() { link_->system = nullptr; }

void AdsSystem::Initialize() {
  engine::Engine* e = engine::Engine::Current();
  // Without an engine the flag stays unset, so a later call can still start the SDK.
  if (!e || initializing_) return;
  initializing_ = true;
  // The SDK may complete on another thread: the rest runs on the main loop.
  e->Ads().Initialize(
      [link = std::weak_ptr<Link>(link_), queue = &e->mainThread](const std::vector<engine::AdapterStatus>& adapters) {
        queue->Post([link, adapters] {
          const auto alive = link.lock();
          if (alive && alive->system) alive->system->InitComplete(adapters);
        });
      });
}

void AdsSystem::InitComplete(const std::vector<engine::AdapterStatus>& adapters) {
  engine::Engine* e = engine::Engine::Current();
  // A second answer from the SDK must not replace a client that may be waiting or showing.
  if (!e || AdsReward) return;
  for (const engine::AdapterStatus& a : adapters)
    engine::Log::Info(engine::Format("{0}, {1}: {2}", a.name, a.state, a.description));
  engine::Log::Info("===========Init Ads Complete===========================");
  AdsReward = std::make_unique<ClientRewarded>(e->Ads(), e->mainThread, Android.RewardedAdID, true);
  AdsReward->waitScreen = waitScreen_;
  AdsReward->tally = {[this] { ++counts_.shown; }, [this] { ++counts_.timeouts; }};
}

std::shared_ptr<AdsRewardCallBack> AdsSystem::NewAdsRewardCallBack() {
  return std::make_shared<AdsRewardCallBack>(AdsReward.get());
}

void AdsSystem::ShowRewardVideo(std::shared_ptr<AdsRewardCallBack> callBack) {
  ++counts_.requests;
  if (!AdsReward || !callBack) return engine::Log::Info("no rewarded video before the ads have started");
  if (AdsReward->IsShowing()) return engine::Log::Info("a rewarded video is on the screen already");
  // The granted actions are counted as they run.
  if (CallBackEvent granted = std::move(callBack->CloseEvent))
    callBack->CloseEvent = [this, granted = std::move(granted)] {
      ++counts_.granted;
      granted();
    };
  // The callback goes in first: RunRewardVideo takes the client's current callback for its wait,
  // and a load that fails tells the same one.
  AdsReward->SetAdsCallBack(callBack);
  AdsReward->CheckToLoadAd();
  AdsReward->RunRewardVideo();
}

void AdsSystem::WatchForReward(CallBackEvent granted) {
  std::shared_ptr<AdsRewardCallBack> callBack = NewAdsRewardCallBack();
  callBack->CloseEvent = std::move(granted);
  ShowRewardVideo(std::move(callBack));
}

bool AdsSystem::IsVideoOnScreen() const { return AdsReward && AdsReward->IsShowing(); }

void AdsSystem::SetWaitScreen(IAdsWaitScreen* screen) {
  waitScreen_ = screen;
  if (AdsReward) AdsReward->waitScreen = screen;
}

}  // namespace game
