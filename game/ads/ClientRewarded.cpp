#include "game/ads/ClientRewarded.h"

#include "engine/Engine.h"
#include "engine/core/FloatText.h"
#include "engine/core/Format.h"
#include "engine/core/Log.h"
#include "game/ads/AdsRewardCallBack.h"
#include "game/ads/IAdsWaitScreen.h"

namespace game {

namespace {

std::string FloatText(float value) { return engine::FloatText::Shortest(value); }

}  // namespace

ClientRewarded::ClientRewarded(engine::IAdsSdk& sdk, engine::MainThreadQueue& mainThread, std::string adUnitId,
                               bool preload)
    : AdsClient(std::move(adUnitId)), sdk_(sdk), mainThread_(mainThread), link_(std::make_shared<Link>(Link{this})) {
  Begin(preload);
  // The SDK's events before the first request have a receiver.
  if (preload) SetAdsCallBack(std::make_shared<AdsRewardCallBack>(this));
}

// Events still on their way to the main loop find no client.
ClientRewarded::~ClientRewarded() { link_->client = nullptr; }

void ClientRewarded::Create() {
  if (current_.ad) retired_ = std::move(current_);
  current_ = AdObject{sdk_.CreateRewardedAd(AdUnitID), ++serials_, nullptr};
  if (current_.ad) Subscribe(current_);
}

template <class... Args>
std::function<void(Args...)> ClientRewarded::OnMainLoop(uint64_t serial,
                                                        void (ClientRewarded::*handler)(AdObject&, Args...)) {
  return [link = std::weak_ptr<Link>(link_), queue = &mainThread_, serial, handler](Args... args) {
    queue->Post([link, serial, handler, ... values = std::decay_t<Args>(args)] {
      const auto alive = link.lock();
      ClientRewarded* client = alive ? alive->client : nullptr;
      if (!client) return;
      if (AdObject* object = client->Find(serial)) (client->*handler)(*object, values...);
    });
  };
}

void ClientRewarded::Subscribe(AdObject& object) {
  const uint64_t s = object.serial;
  object.ad->Subscribe({OnMainLoop(s, &ClientRewarded::Loaded), OnMainLoop(s, &ClientRewarded::FailedToLoad),
                        OnMainLoop(s, &ClientRewarded::Opening), OnMainLoop(s, &ClientRewarded::OnFailedToShow),
                        OnMainLoop(s, &ClientRewarded::OnRewarded), OnMainLoop(s, &ClientRewarded::Closed),
                        OnMainLoop(s, &ClientRewarded::Paid)});
  // The analyser loses track of the handlers once the ad object owns them; it frees them.
}  // NOLINT(clang-analyzer-cplusplus.NewDeleteLeaks)

ClientRewarded::AdObject* ClientRewarded::Find(uint64_t serial) {
  if (current_.ad && current_.serial == serial) return &current_;
  if (retired_.ad && retired_.serial == serial) return &retired_;
  return nullptr;
}

void ClientRewarded::LoadAd() {
  if (current_.ad) current_.ad->Load();
}

void ClientRewarded::CheckToLoadAd() {
  if (!IsRetryWaiting() && current_.ad && !current_.ad->IsLoaded()) LoadAd();
}

void ClientRewarded::RunRewardVideo() {
  auto callBack = std::dynamic_pointer_cast<AdsRewardCallBack>(adsCallBack);
  if (!callBack) return;
  waiting_ = engine::Engine::Current()->scheduler.Start(WaitForAd(this, std::move(callBack)));
}

// Checks every 100 ms of real time. The time is a single-precision sum of 0.1 steps, so
// the wait ends after 51 checks, about 5.1 s. The client owns the routine and outlives it.
engine::Async<void> ClientRewarded::WaitForAd(ClientRewarded* self, std::shared_ptr<AdsRewardCallBack> callBack) {
  if (self->waitScreen) self->waitScreen->ShowWait();
  float checkTimer = 0;
  for (;;) {
    if (self->current_.ad && self->current_.ad->IsLoaded()) {
      engine::Log::Info("RewardedAd.IsLoaded() ad Time: " + FloatText(checkTimer));
      self->Show(callBack);
      if (self->waitScreen) self->waitScreen->HideWait();
      co_return;
    }
    if (checkTimer >= kTimeOutSeconds) {
      if (self->waitScreen) self->waitScreen->HideWait();
      if (self->tally.timedOut) self->tally.timedOut();
      self->TimeOutProcess(callBack.get());
      co_return;
    }
    co_await engine::WaitRealtime{kCheckSeconds};
    checkTimer += kCheckSeconds;
  }
}

void ClientRewarded::Show(const std::shared_ptr<AdsRewardCallBack>& callBack) {
  current_.shownFor = callBack;
  showing_ = true;
  if (tally.shown) tally.shown();
  current_.ad->Show();
}

// Only the object of the current request loads; a late answer of one replaced meanwhile
// changes nothing.
void ClientRewarded::Loaded(AdObject& object) {
  if (&object != &current_) return;
  OnLoaded(object.ad->Name());
}

void ClientRewarded::FailedToLoad(AdObject& object, const engine::AdError& error) {
  if (&object != &current_) return;
  OnFailedToLoad(object.ad->Name(), error);
}

void ClientRewarded::OnFailedToLoad(const std::string&, const engine::AdError& error) {
  engine::Log::Info(engine::Format("OnFailToLoad. GetCode() = {0}, Error Message = {1}", error.code, error.message));
  if (adsCallBack) adsCallBack->OnFailToLoad();
  const float delay = error.code == 1 ? 30.0f : DELAY_SECONDS;
  CancelDelayLoad();
  DelayLoad(delay);
}

// The events of a showing go to the request it was shown for; an object that was never
// shown has no showing to tell about.
void ClientRewarded::Opening(AdObject& object) {
  if (!object.shownFor) return engine::Log::Info("ads OnOpening of a video never shown, ignored");
  OnOpening(object.ad->Name(), object.shownFor.get());
}

void ClientRewarded::OnFailedToShow(AdObject& object, const engine::AdError& error) {
  engine::Log::Info(engine::Format("OnFailToShow. {0}, {1}", object.ad->Name(), error.message));
  if (&object == &current_) showing_ = false;
  if (object.shownFor) object.shownFor->OnFailToShow();
}

void ClientRewarded::OnRewarded(AdObject& object, const engine::AdReward& reward) {
  engine::Log::Info(
      engine::Format("OnRewarded. {0}, Type = {1}, Amount = {2}", object.ad->Name(), reward.type, reward.amount));
  if (!object.shownFor) return engine::Log::Info("a reward for a video never shown, ignored");
  object.shownFor->OnReward();
}

void ClientRewarded::Closed(AdObject& object) {
  if (!object.shownFor) return engine::Log::Info("ads OnClosed of a video never shown, ignored");
  if (&object == &current_) showing_ = false;
  OnClosed(object.ad->Name(), object.shownFor.get());
}

void ClientRewarded::Paid(AdObject& object, const engine::AdValue& value) {
  OnPaid(object.ad->Name(), value, object.shownFor ? object.shownFor.get() : adsCallBack.get());
}

}  // namespace game
