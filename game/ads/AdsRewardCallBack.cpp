#include "game/ads/AdsRewardCallBack.h"

#include "engine/Engine.h"
#include "engine/core/Log.h"
#include "game/ads/AdsClient.h"

namespace game {

// An opening told twice is one showing: the second must not forget a reward already
// earned.
void AdsRewardCallBack::OnOpen() {
  if (!opened_) {
    opened_ = true;
    IsAdReward = false;
  }
  Run(OpenEvent);
}

void AdsRewardCallBack::OnReward() {
  if (IsAdReward) return engine::Log::Info("the reward of this showing was told already");
  IsAdReward = true;
  // The close came first and its frame has passed: the reward grants by itself.
  if (closeHandled_ && !granted_) lateGrant_ = engine::Engine::Current()->scheduler.Start(GrantNextFrame());
}

void AdsRewardCallBack::OnClose() {
  if (closed_) return engine::Log::Info("this showing was closed already");
  closed_ = true;
  AdsCallBack::OnClose();
}

// One frame after the close, the reward earned so far grants; the next video loads.
engine::Async<void> AdsRewardCallBack::DelayOnClose() {
  co_await engine::NextFrame{};
  const auto keep = weak_from_this().lock();
  closeHandled_ = true;
  if (IsAdReward)
    Grant();
  else
    Run(RewardEvent);
  if (adsClient) adsClient->CreateAndLoadAd();
}

engine::Async<void> AdsRewardCallBack::GrantNextFrame() {
  co_await engine::NextFrame{};
  const auto keep = weak_from_this().lock();
  Grant();
}

void AdsRewardCallBack::Grant() {
  if (granted_) return;
  granted_ = true;
  Run(CloseEvent);
}

}  // namespace game
