#pragma once
// The phone's local notifications as the game sees them: channels the app registers, and
// notifications it schedules for a local time, which the system shows when that time
// comes. The app can cancel what is still scheduled, what is shown, or both. Nothing comes
// back to the caller; a refused call is the platform's concern.
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/DateTime.h"

namespace engine {

// How loudly a channel's notifications may interrupt, on the platform's own scale.
enum class NotificationImportance : int { None = 0, Low = 2, Default = 3, High = 4 };
// What a locked screen shows of a channel's notifications.
enum class LockScreenVisibility : int { Secret = -1, Private = 0, Public = 1 };

struct NotificationChannel {
  std::string id;
  std::string name;
  std::string description;
  NotificationImportance importance = NotificationImportance::Default;
  bool canShowBadge = true;
  bool canBypassDnd = false;
  bool enableLights = false;
  bool enableVibration = false;
  std::vector<int64_t> vibrationPattern;  // milliseconds, off and on in turn
  LockScreenVisibility lockScreenVisibility = LockScreenVisibility::Private;
};

struct LocalNotification {
  std::string title;
  std::string text;
  DateTime fireTime;  // local time with its offset
  std::string smallIcon;
  std::string largeIcon;
  int number = 0;  // the badge number
  // Handed back to the app when the player opens the notification; the platform does not
  // show it.
  std::string data;
};

// A notification the platform holds: still to come, or shown and not yet dismissed.
struct HeldNotification {
  LocalNotification notification;
  std::string channel;
  bool displayed = false;
};

class ILocalNotifications {
 public:
  virtual ~ILocalNotifications() = default;
  virtual void Initialize() = 0;
  virtual void RegisterChannel(const NotificationChannel& channel) = 0;
  virtual void Send(const LocalNotification& notification, std::string_view channelId) = 0;
  // Every notification of the app, scheduled and shown.
  virtual void CancelAll() = 0;
  virtual void CancelAllDisplayed() = 0;
  virtual void CancelAllScheduled() = 0;
  // What the platform holds now, in the order it was sent (read only).
  virtual std::vector<HeldNotification> Held() const = 0;
};

}  // namespace engine
