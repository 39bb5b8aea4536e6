#pragma once
// An ads SDK the test plays: it answers loads, opens, rewards and closes when the test
// says, in any order and as often as the test likes, optionally from another thread.
#include <functional>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include "engine/platform/IAdsSdk.h"

namespace testing_support {

class ScriptedAd final : public engine::IRewardedAd {
 public:
  explicit ScriptedAd(std::string name) : name_(std::move(name)) {}
  void Subscribe(engine::RewardedAdEvents events) override { events_ = std::move(events); }
  void Load() override { ++loads; }
  bool IsLoaded() const override { return loaded; }
  void Show() override {
    ++shows;
    loaded = false;
  }
  std::string Name() const override { return name_; }

  // What the SDK tells, as the test scripts it.
  void AnswerLoaded() {
    loaded = true;
    if (events_.loaded) events_.loaded();
  }
  void AnswerFailed(int code) {
    if (events_.failedToLoad) events_.failedToLoad({code, "scripted failure"});
  }
  void Open() {
    if (events_.opening) events_.opening();
  }
  void Reward() {
    if (events_.earnedReward) events_.earnedReward({"Coins", 1});
  }
  void Close() {
    if (events_.closed) events_.closed();
  }
  void FailToShow() {
    if (events_.failedToShow) events_.failedToShow({0, "scripted show failure"});
  }
  // The same event from a thread of the SDK's own, as real SDKs send them.
  void FromAnotherThread(void (ScriptedAd::*event)()) {
    std::thread([this, event] { (this->*event)(); }).join();
  }

  int loads = 0;
  int shows = 0;
  bool loaded = false;

 private:
  std::string name_;
  engine::RewardedAdEvents events_;
};

class ScriptedAds final : public engine::IAdsSdk {
 public:
  void Initialize(InitComplete onComplete) override { pendingInit_ = std::move(onComplete); }
  std::unique_ptr<engine::IRewardedAd> CreateRewardedAd(const std::string& unit) override {
    auto ad = std::make_unique<ScriptedAd>("ScriptedAd#" + std::to_string(made.size() + 1) + " " + unit);
    made.push_back(ad.get());
    return ad;
  }
  void CompleteInit() {
    if (pendingInit_) pendingInit_({{"Scripted", "Ready", "the test's own"}});
  }
  // The newest ad object (the one a request is served from).
  ScriptedAd& Latest() { return *made.back(); }

  std::vector<ScriptedAd*> made;  // owned by the game's client; the newest ones live

 private:
  InitComplete pendingInit_;
};

}  // namespace testing_support
