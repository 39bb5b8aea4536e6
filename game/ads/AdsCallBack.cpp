#include "game/ads/AdsCallBack.h"

#include "engine/Engine.h"
#include "engine/core/Log.h"

namespace game {

void AdsCallBack::OnClose() { closing_ = engine::Engine::Current()->scheduler.Start(DelayOnClose()); }

// The routine is owned by the callback: it is never resumed once the callback has gone.
engine::Async<void> AdsCallBack::DelayOnClose() {
  co_await engine::NextFrame{};
  const auto keep = weak_from_this().lock();
  Run(CloseEvent);
}

void AdsCallBack::OnPaid() { engine::Log::Info("OnPaid"); }

void AdsCallBack::TimeOutProcess() {
  engine::Log::Info("Load Failed over 5 seconds，Time Out!!");
  Run(TimeOutEvent);
}

}  // namespace game
