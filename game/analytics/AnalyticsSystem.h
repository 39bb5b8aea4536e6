#pragma once
// The one place that talks to the analytics service: one static operation per event the
// game reports. Nothing is sent while the debug cheat switch is on (a tester's play would
// count as a player's); the user identifier goes out with the first event of a run.
#include <functional>
#include <string>

namespace engine {
class IAnalytics;
}

namespace game {

class AnalyticsSystem {
 public:
  // The user identifier has been given to the service this run.
  static inline bool IsInit = false;

  // featureTip: every tip had so far, the new one included.
  static void FinishTips(int featureTip);
  static void NewBird(int birdLevel);
  // The answer to the rating prompt, by the highest bird's level: below 9, 9, 12.
  static void Rate1(bool isRate);
  static void Rate2(bool isRate);
  static void Rate3(bool isRate);
  // Sent before an ad is asked for, whether or not one is then shown.
  static void WatchAds_SpeedUp();
  static void WatchAds_Profit5X();
  static void WatchAds_Discount();
  static void WatchAds_Free();
  static void WatchAds_Upgrade();
  static void WatchAds_LevelUp2X();
  static void WatchAds_Offline2X();
  // Sent by the granted reward, so only when the ad was watched to the end.
  static void FinishAds_SpeedUp();
  static void FinishAds_Profit5X();
  static void FinishAds_Discount();
  static void FinishAds_Free();
  static void FinishAds_Upgrade();
  static void FinishAds_LevelUp2X();
  static void FinishAds_Offline2X();

  // "FinishTips_" and the names of the tips had, in ascending value order.
  static std::string FinishTipsName(int featureTip);

 private:
  using SendAction = std::function<void(engine::IAnalytics&)>;
  static void SendAnalytics(const SendAction& analyticsCallBack);
  static void SendEvent(const std::string& name);
  static void SendRate(const char* name, bool isRate);
  static void Init(engine::IAnalytics& sdk);
};

}  // namespace game
