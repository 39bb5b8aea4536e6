#pragma once
// The desktop's local notifications: what a phone's notification service would hold is
// kept in the settings store (key "LocalNotifications"), so it outlives the process as a
// phone's would. A desktop shows nothing by itself; a notification whose fire time has
// passed counts as shown from the moment the app starts, comes back from the background
// or regains focus, until the app cancels it. A stored list that cannot be read is
// dropped with one error; what could be read of it is kept.
#include "engine/core/WallClock.h"
#include "engine/platform/ILocalNotifications.h"
#include "engine/platform/Lifecycle.h"
#include "engine/platform/NotificationList.h"

namespace engine {

class SettingsStore;

class StoredNotifications final : public ILocalNotifications, public ILifecycleListener {
 public:
  static constexpr const char* kStoreKey = "LocalNotifications";

  // Reads what the store holds; the app has started, so what is due counts as shown.
  StoredNotifications(SettingsStore& store, const IWallClock& clock);

  void Initialize() override {}
  void RegisterChannel(const NotificationChannel& channel) override;
  void Send(const LocalNotification& notification, std::string_view channelId) override;
  void CancelAll() override;
  void CancelAllDisplayed() override;
  void CancelAllScheduled() override;
  std::vector<HeldNotification> Held() const override { return list_.held; }

  void OnApplicationPause(bool paused) override;
  void OnApplicationFocus(bool focused) override;

  // The list a store holds, read as a new run would, without writing anything back.
  static NotificationListRead ReadFrom(const SettingsStore& store);

 private:
  void ShowDue();
  // Keeps only the notifications `keep` holds to; written back when any went.
  template <class Keep>
  void KeepOnly(Keep keep);
  void Write();

  SettingsStore& store_;
  const IWallClock& clock_;
  NotificationList list_;
};

}  // namespace engine
