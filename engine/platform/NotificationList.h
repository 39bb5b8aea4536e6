#pragma once
// What the desktop's notification service keeps between runs: the registered channels
// and the notifications it holds, as one JSON text
//   {"channels": [{"id", "name", "description", "importance", "canShowBadge",
//                  "canBypassDnd", "enableLights", "enableVibration",
//                  "vibrationPattern", "lockScreenVisibility"}, …],
//    "notifications": [{"channel", "title", "text", "fireTime", "smallIcon",
//                       "largeIcon", "number", "data", "displayed"}, …]}
// with the fire time in ISO 8601 with its offset. Reading keeps every entry it can read:
// an entry that is not what it should be is left out and named in the error, a text that
// is no such object gives an empty list and says why.
#include <string>
#include <string_view>
#include <vector>

#include "engine/platform/ILocalNotifications.h"

namespace engine {

struct NotificationList {
  std::vector<NotificationChannel> channels;
  std::vector<HeldNotification> held;

  std::string ToText() const;
  // The channel of that id, or null.
  const NotificationChannel* FindChannel(std::string_view id) const;
};

struct NotificationListRead {
  NotificationList list;
  std::string error;  // empty when everything was read
};

NotificationListRead ReadNotificationList(std::string_view text);

}  // namespace engine
