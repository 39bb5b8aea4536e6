#pragma once
// The one service every rewarded-video bonus goes through. A feature asks for a video and
// hands over the action that grants its bonus; the service waits (under the loading
// overlay) up to about five seconds for a loaded video, shows it, and runs the action
// once, on the main loop, only if the player earned the reward. Nothing tells the feature
// when no video could be shown or the player closed it early.
//
// The plain road, for any feature:
//
//   AnalyticsSystem::WatchAds_Offline2X();           // the feature's watch event first
//   AdsSystem::Instance().WatchForReward([] {        // then the granted action
//     MusicSystem::Instance()->PlaySound(SoundName::AdsFinish);
//     AnalyticsSystem::FinishAds_Offline2X();
//     ...grant the bonus...
//   });
//
// The action may run frames after the request, when the scene may have changed: it
// reaches what it grants through services or checked refs (engine::Ref), never through a
// pointer captured at the request. The spelled-out form is NewAdsRewardCallBack, setting
// its CloseEvent, then ShowRewardVideo.
#include <memory>
#include <vector>

#include "engine/platform/IAdsSdk.h"
#include "game/ads/AdUnitSet.h"
#include "game/ads/AdsCallBack.h"
#include "game/core/Singleton.h"

namespace game {

class AdsRewardCallBack;
class ClientRewarded;
class IAdsWaitScreen;

class AdsSystem : public Singleton<AdsSystem> {
 public:
  // How the service's requests went this run (the harness's dump reads them).
  struct Counts {
    int requests = 0;  // videos asked for
    int shown = 0;     // videos put on the screen
    int granted = 0;   // granted actions run
    int timeouts = 0;  // waits that found no video
  };

  AdsSystem();
  ~AdsSystem();

  AdUnitSet Android{"featherloop-android-app", "featherloop-android-rewarded"};
  AdUnitSet iOS{"featherloop-ios-app", "featherloop-ios-rewarded"};
  // Absent until the SDK has finished initialising.
  std::unique_ptr<ClientRewarded> AdsReward;

  // Starts the SDK (once); the rewarded client is made when it has started.
  void Initialize();
  // A callback bound to the rewarded client (to none before initialisation).
  std::shared_ptr<AdsRewardCallBack> NewAdsRewardCallBack();
  // Shows a rewarded video for the callback. Before initialisation, or while a video is
  // on the screen, nothing happens.
  void ShowRewardVideo(std::shared_ptr<AdsRewardCallBack> adsRewardVideoCallBack);
  // NewAdsRewardCallBack with granted as its CloseEvent, then ShowRewardVideo.
  void WatchForReward(CallBackEvent granted);
  // A video fills the screen: like a phone's ad, it has the back key to itself.
  bool IsVideoOnScreen() const;

  // The overlay shown while a video is awaited (none: the wait is not seen).
  void SetWaitScreen(IAdsWaitScreen* screen);
  const Counts& Tally() const { return counts_; }

 private:
  void InitComplete(const std::vector<engine::AdapterStatus>& adapters);

  struct Link {
    AdsSystem* system;
  };
  std::shared_ptr<Link> link_ = std::make_shared<Link>(Link{this});
  IAdsWaitScreen* waitScreen_ = nullptr;
  bool initializing_ = false;
  Counts counts_;
};

}  // namespace game
