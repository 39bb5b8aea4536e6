#pragma once
// The return reminders: when the player leaves (the app goes to the background or quits)
// three reminders are scheduled for 24, 48 and 96 hours later, each with one of six
// texts; when the player comes back every reminder of the game, scheduled or shown, is
// removed. A departure first cancels what an earlier one scheduled, so a pause followed
// by a quit leaves three reminders, not six. Nothing happens before Init has finished,
// nor in development mode (as in the development editor, which has no notifications).
#include <set>
#include <string>

#include "engine/platform/ILocalNotifications.h"
#include "engine/sched/Async.h"

namespace game {

class LocalizationTable;

class MobileNotification {
 public:
  static inline std::string notifyTitle;
  static inline const LocalizationTable* localizationTable = nullptr;
  static inline bool IsInit = false;
  static inline engine::LocalNotification notification_Other;
  static constexpr const char* pushText = "Push_Leave{0}";
  static constexpr int PUSH_TEXT_COUNT = 6;
  static constexpr const char* smallIconName = "icon_small";
  static constexpr const char* largeIconName = "icon_large";
  static constexpr double time24H = 24.0, time48H = 48.0, time96H = 96.0;
  static constexpr int notiyTimes = 1;
  static constexpr const char* CHANNEL_ID = "Other";

  // Start-up, once: the title from the text table, then the channel; the reminders of an
  // earlier visit are cleared.
  static engine::Async<void> Init();
  // The app is leaving, after the save.
  static void DoNotification();
  // The player is back: every reminder of the game goes.
  static void CancelPush();

  // The channel the reminders go out on.
  static engine::NotificationChannel Notification();
  // The text table's key of reminder text n (1 to 6).
  static std::string PushTextKey(int n);

 private:
  static engine::Async<void> SendNotification(double hour, std::string ID);
  static void OnInitialized();
  // The text of `key` in the run's language; the English one when that is missing, then
  // the key itself, with one error a key.
  static std::string TextOf(const std::string& key);
  static bool CanNotify();

  static inline std::set<std::string> missingTexts_;
};

}  // namespace game
