#pragma once
// What a request for an ad is told, as events a feature may set; an event left unset is
// skipped. The base runs its close event one frame after any close; rewarded requests use
// AdsRewardCallBack, which runs it only for an earned reward.
#include <functional>
#include <memory>

#include "engine/sched/Async.h"
#include "engine/sched/ScopedRoutine.h"

namespace game {

class AdsClient;

using CallBackEvent = std::function<void()>;

class AdsCallBack : public std::enable_shared_from_this<AdsCallBack> {
 public:
  explicit AdsCallBack(AdsClient* client) : adsClient(client) {}
  virtual ~AdsCallBack() = default;
  AdsCallBack(const AdsCallBack&) = delete;
  AdsCallBack& operator=(const AdsCallBack&) = delete;

  AdsClient* adsClient;
  CallBackEvent LoadEvent;
  CallBackEvent FailToLoadEvent;
  CallBackEvent OpenEvent;
  CallBackEvent CloseEvent;
  CallBackEvent PaidEvent;  // no operation runs it
  CallBackEvent TimeOutEvent;

  virtual void OnLoaded() { Run(LoadEvent); }
  virtual void OnFailToLoad() {}
  virtual void OnOpen() { Run(OpenEvent); }
  // Starts DelayOnClose on the main loop.
  virtual void OnClose();
  // Waits one frame, then runs the close event.
  virtual engine::Async<void> DelayOnClose();
  virtual void OnPaid();
  // The wait for a loaded ad ran out.
  void TimeOutProcess();

 protected:
  static void Run(const CallBackEvent& event) {
    if (event) event();
  }
  engine::ScopedRoutine closing_;  // stops if the callback goes first
};

}  // namespace game
