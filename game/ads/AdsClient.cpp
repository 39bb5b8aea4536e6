/*
 * Passes ad events to a request's callback and retries failed loads. Create and LoadAd are left to
 * derived clients; a failure starts LoadAfter, held in delayset, and a load that succeeds cancels
 * it.
 */
#include "game/ads/AdsClient.h"

#include "engine/Engine.h"
#include "engine/core/Format.h"
#include "engine/core/Log.h"
#include "game/ads/AdsCallBack.h"
#include "game/core/Common.h"

namespace game {

AdsClient::~AdsClient() = default;

// Both calls are virtual: run from the base constructor they would reach the empty versions of
// this class, so derived constructors call this.
void AdsClient::Begin(bool preload) {
  Create();
  if (preload) LoadAd();
}

void AdsClient::OnLoaded(const std::string& sender) {
  engine::Log::Info(engine::Format("ads OnLoaded. {0}, {1}", sender, Common::Now().ToIso8601()));
  if (adsCallBack) adsCallBack->OnLoaded();
  CancelDelayLoad();
}

// The rewarded client answers failures itself; a plain client always retries after 5 s.
void AdsClient::OnFailedToLoad(const std::string& sender, const engine::AdError& error) {
  engine::Log::Error(engine::Format("ads OnFailedToLoad. {0}, {1}", sender, error.message));
  CancelDelayLoad();
  // The delay spaces out the attempts, so an ongoing failure does not turn into a tight loop of
  // loads.
  DelayLoad(DELAY_SECONDS);
}

void AdsClient::DelayLoad(float delaySeconds) {
  // The handle must be kept in delayset: it ties the waiting routine, which holds a plain pointer
  // to this client, to the client's lifetime.
  delayset = engine::Engine::Current()->scheduler.Start(LoadAfter(this, delaySeconds));
}

// A plain service's routine: the client owns it through delayset and outlives it.
engine::Async<void> AdsClient::LoadAfter(AdsClient* self, float delaySeconds) {
  co_await engine::WaitRealtime{delaySeconds};
  self->LoadAd();
}

void AdsClient::CreateAndLoadAd() {
  Create();
  LoadAd();
}

// The callback is passed in, not read from adsCallBack, so an event can still reach its own
// request after a newer one has replaced that member. Null is skipped, and the caller keeps the
// object alive during the call.
void AdsClient::OnOpening(const std::string& sender, AdsCallBack* callBack) {
  engine::Log::Info(engine::Format("ads OnOpening. {0}", sender));
  if (callBack) callBack->OnOpen();
}

void AdsClient::OnClosed(const std::string& sender, AdsCallBack* callBack) {
  engine::Log::Info(engine::Format("ads OnClosed. {0}", sender));
  if (callBack) callBack->OnClose();
}

void AdsClient::OnPaid(const std::string& sender, const engine::AdValue& value, AdsCallBack* callBack) {
  engine::Log::Info(engine::Format("ads OnPaid {0}, AdValue = {1}", sender, value.valueMicros));
  if (callBack) callBack->OnPaid();
}

void AdsClient::TimeOutProcess(AdsCallBack* callBack) {
  if (callBack) callBack->TimeOutProcess();
}

}  // namespace game
