/*
 * Turns game moments into named analytics events. Every public event ends in SendAnalytics, the
 * one gate to the SDK: it drops the event when cheats are allowed or no engine runs, and otherwise
 * makes sure the user id is set before the event goes out. IsInit, shared by all calls, keeps that
 * to once a run.
 */
#include "game/analytics/AnalyticsSystem.h"

#include "engine/Engine.h"
#include "game/core/DebugMode.h"
#include "game/core/Singleton.h"
#include "game/save/SettingsSystem.h"
#include "game/save/eFeatureTip.h"

namespace game {

std::string AnalyticsSystem::FinishTipsName(int featureTip) { return "FinishTips_" + FeatureTipNames(featureTip); }

void AnalyticsSystem::FinishTips(int featureTip) { SendEvent(FinishTipsName(featureTip)); }
void AnalyticsSystem::NewBird(int birdLevel) { SendEvent("NewBird_" + std::to_string(birdLevel)); }

void AnalyticsSystem::Rate1(bool isRate) { SendRate("Rate1", isRate); }
void AnalyticsSystem::Rate2(bool isRate) { SendRate("Rate2", isRate); }
void AnalyticsSystem::Rate3(bool isRate) { SendRate("Rate3", isRate); }

void AnalyticsSystem::WatchAds_SpeedUp() { SendEvent("WatchAds_SpeedUp"); }
void AnalyticsSystem::WatchAds_Profit5X() { SendEvent("WatchAds_Profit5X"); }
void AnalyticsSystem::WatchAds_Discount() { SendEvent("WatchAds_Discount"); }
void AnalyticsSystem::WatchAds_Free() { SendEvent("WatchAds_Free"); }
void AnalyticsSystem::WatchAds_Upgrade() { SendEvent("WatchAds_Upgrade"); }
void AnalyticsSystem::WatchAds_LevelUp2X() { SendEvent("WatchAds_LevelUp2X"); }
void AnalyticsSystem::WatchAds_Offline2X() { SendEvent("WatchAds_Offline2X"); }
void AnalyticsSystem::FinishAds_SpeedUp() { SendEvent("FinishAds_SpeedUp"); }
void AnalyticsSystem::FinishAds_Profit5X() { SendEvent("FinishAds_Profit5X"); }
void AnalyticsSystem::FinishAds_Discount() { SendEvent("FinishAds_Discount"); }
void AnalyticsSystem::FinishAds_Free() { SendEvent("FinishAds_Free"); }
void AnalyticsSystem::FinishAds_Upgrade() { SendEvent("FinishAds_Upgrade"); }
void AnalyticsSystem::FinishAds_LevelUp2X() { SendEvent("FinishAds_LevelUp2X"); }
void AnalyticsSystem::FinishAds_Offline2X() { SendEvent("FinishAds_Offline2X"); }

void AnalyticsSystem::SendEvent(const std::string& name) {
  // The name is captured by reference, which holds because SendAnalytics runs the action before it
  // returns and does not keep it.
  SendAnalytics([&name](engine::IAnalytics& sdk) { sdk.CustomEvent(name); });
}

// The answer travels as a parameter and not in the name: Rate2(false) sends "Rate2" with IsRate
// false.
void AnalyticsSystem::SendRate(const char* name, bool isRate) {
  SendAnalytics([name, isRate](engine::IAnalytics& sdk) { sdk.CustomEvent(name, {{"IsRate", isRate}}); });
}

void AnalyticsSystem::SendAnalytics(const SendAction& analyticsCallBack) {
  // This comes before Init, so a run with cheats does not even hand over the user id.
  if (DebugMode::CanCheat()) return;
  engine::Engine* e = engine::Engine::Current();
  if (!e) return;  // no platform, no service
  Init(e->Analytics());
  analyticsCallBack(e->Analytics());
}

void AnalyticsSystem::Init(engine::IAnalytics& sdk) {
  // The reset below is registered through a static, so it is added once per process however many
  // runs call Init again.
  if (IsInit) return;
  // A new run (the harness's restart, a test) gives the identifier to its service again.
  static const bool registered = (SingletonRegistry::Add([] { IsInit = false; }), true);
  (void)registered;
  sdk.SetUserId(SettingsSystem::DeviceId());
  IsInit = true;
}

}  // namespace game
