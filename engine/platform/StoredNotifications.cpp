/*
 * Holds the whole notification list in memory and writes it to the settings store as one text
 * after a change. Construction loads that text and then marks what is already due; resuming and
 * regaining focus run the same marking against the clock. Sending depends on a channel that is
 * already in the list, registered in this run or loaded from the store. The three cancel calls are
 * filters over the held entries and share one routine.
 */
#include "engine/platform/StoredNotifications.h"

#include <algorithm>

#include "engine/core/Log.h"
#include "engine/storage/SettingsStore.h"

namespace engine {

NotificationListRead StoredNotifications::ReadFrom(const SettingsStore& store) {
  const std::optional<std::string> text = store.FindString(kStoreKey);
  if (!text) return {};
  return ReadNotificationList(*text);
}

StoredNotifications::StoredNotifications(SettingsStore& store, const IWallClock& clock) : store_(store), clock_(clock) {
  NotificationListRead read = ReadFrom(store_);
  // The unreadable rest stays in the store until the list is next written: the app's next
  // change writes what was kept.
  if (!read.error.empty()) {
    const bool nothingKept = read.list.channels.empty() && read.list.held.empty();
    Log::Error(std::string("local notifications: the stored list '") + kStoreKey + "' " +
               (nothingKept ? "cannot be read and is dropped" : "is read in part; the rest is dropped") + " (" +
               read.error + ")");
  }
  list_ = std::move(read.list);
  ShowDue();
}

void StoredNotifications::RegisterChannel(const NotificationChannel& channel) {
  auto it = std::find_if(list_.channels.begin(), list_.channels.end(),
                         [&channel](const NotificationChannel& c) { return c.id == channel.id; });
  // Registering a known id again replaces its entry in place, so repeated registration at each
  // start does not grow the list.
  if (it != list_.channels.end())
    *it = channel;
  else
    list_.channels.push_back(channel);
  Write();
}

void StoredNotifications::Send(const LocalNotification& notification, std::string_view channelId) {
  // A phone drops a notification sent on a channel nobody registered.
  if (!list_.FindChannel(channelId)) {
    Log::Error("local notifications: no channel '" + std::string(channelId) + "' registered; \"" + notification.text +
               "\" is dropped");
    return;
  }
  // Held as not displayed even when its fire time has passed; the next ShowDue marks it, and until
  // then CancelAllScheduled removes it and CancelAllDisplayed does not.
  list_.held.push_back({notification, std::string(channelId), false});
  Write();
}

template <class Keep>
void StoredNotifications::KeepOnly(Keep keep) {
  const size_t before = list_.held.size();
  std::erase_if(list_.held, [&keep](const HeldNotification& h) { return !keep(h); });
  // An unchanged size means nothing was erased, which spares the store a write.
  if (list_.held.size() != before) Write();
}

void StoredNotifications::CancelAll() {
  KeepOnly([](const HeldNotification&) { return false; });
}

void StoredNotifications::CancelAllDisplayed() {
  KeepOnly([](const HeldNotification& h) { return !h.displayed; });
}

void StoredNotifications::CancelAllScheduled() {
  KeepOnly([](const HeldNotification& h) { return h.displayed; });
}

void StoredNotifications::OnApplicationPause(bool paused) {
  if (!paused) ShowDue();
}

void StoredNotifications::OnApplicationFocus(bool focused) {
  if (focused) ShowDue();
}

void StoredNotifications::ShowDue() {
  const DateTime now = clock_.Now();
  bool changed = false;
  for (HeldNotification& h : list_.held) {
    // A fire time equal to now is already due.
    if (h.displayed || h.notification.fireTime > now) continue;
    h.displayed = true;
    changed = true;
  }
  if (changed) Write();
}

void StoredNotifications::Write() { store_.SetString(kStoreKey, list_.ToText()); }

}  // namespace engine
