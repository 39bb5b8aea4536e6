#include "game/notifications/MobileNotification.h"

#include "engine/Engine.h"
#include "engine/core/Log.h"
#include "game/core/Common.h"
#include "game/core/Singleton.h"
#include "game/localization/LocalizationTable.h"
#include "game/resources/ResourceStation.h"

namespace game {
namespace {

engine::ILocalNotifications* Platform() {
  engine::Engine* e = engine::Engine::Current();
  return e ? &e->Notifications() : nullptr;
}

void ForgetRun() {
  MobileNotification::notifyTitle.clear();
  MobileNotification::localizationTable = nullptr;
  MobileNotification::IsInit = false;
  MobileNotification::notification_Other = {};
}

}  // namespace

engine::NotificationChannel MobileNotification::Notification() {
  engine::NotificationChannel c;
  c.id = CHANNEL_ID;
  c.name = "Other";
  c.description = "Notification_2";
  c.importance = engine::NotificationImportance::High;
  c.canShowBadge = true;
  c.canBypassDnd = false;
  c.enableLights = false;
  c.enableVibration = false;
  c.vibrationPattern.clear();
  c.lockScreenVisibility = engine::LockScreenVisibility::Private;
  return c;
}

std::string MobileNotification::PushTextKey(int n) {
  std::string key = pushText;
  key.replace(key.find("{0}"), 3, std::to_string(n));
  return key;
}

engine::Async<void> MobileNotification::Init() {
  // A new run (the harness's restart, a test) sets the service up again.
  static const bool registered = (SingletonRegistry::Add([] { ForgetRun(), missingTexts_.clear(); }), true);
  (void)registered;
  const engine::Engine* e = engine::Engine::Current();
  // The development mode stands for the desktop editor, which has no notifications.
  if (!e || e->IsDevelopmentMode()) co_return;
  localizationTable = co_await ResourceStation::Instance().LoadJson<LocalizationTable>();
  notifyTitle = TextOf("AppName");
  OnInitialized();
  if (engine::ILocalNotifications* platform = Platform()) platform->Initialize();
}

void MobileNotification::OnInitialized() {
  IsInit = true;
  CancelPush();
  if (engine::ILocalNotifications* platform = Platform()) platform->RegisterChannel(Notification());
}

bool MobileNotification::CanNotify() { return IsInit && Platform() != nullptr; }

void MobileNotification::DoNotification() {
  if (!CanNotify()) return;
  // What an earlier departure scheduled goes first: a pause followed by a quit would
  // otherwise remind the player twice at each time.
  Platform()->CancelAllScheduled();
  for (const double hour : {time24H, time48H, time96H}) (void)SendNotification(hour, CHANNEL_ID);
}

void MobileNotification::CancelPush() {
  if (!CanNotify()) return;
  engine::ILocalNotifications& platform = *Platform();
  platform.CancelAll();
  platform.CancelAllDisplayed();
  notification_Other.number = 0;
}

// The table is cached once Init has run, so this completes in the calling frame: a quit
// schedules its reminders before the process ends.
engine::Async<void> MobileNotification::SendNotification(double hour, std::string ID) {
  localizationTable = co_await ResourceStation::Instance().LoadJson<LocalizationTable>();
  engine::Engine* e = engine::Engine::Current();
  if (!e || !CanNotify()) co_return;
  notification_Other.title = notifyTitle;
  // Each reminder draws its own text.
  const std::string key = PushTextKey(e->random.Range(1, PUSH_TEXT_COUNT + 1));
  notification_Other.text = TextOf(key);
  notification_Other.data = key;
  notification_Other.fireTime = Common::Now().AddSeconds(hour * Common::MINUTES_PER_HOUR * Common::SECONDS_PER_MINUTE);
  notification_Other.smallIcon = smallIconName;
  notification_Other.largeIcon = largeIconName;
  notification_Other.number = notiyTimes;
  e->Notifications().Send(notification_Other, ID);
}

std::string MobileNotification::TextOf(const std::string& key) {
  std::string text = localizationTable ? localizationTable->LocalizationText(key) : std::string();
  if (!text.empty()) return text;
  text = localizationTable ? localizationTable->TextEN(key) : std::string();
  if (missingTexts_.insert(key).second)
    engine::Log::Error("reminders: no text \"" + key + "\" in the run's language; " +
                       (text.empty() ? "the key itself is shown" : "the English text is shown"));
  return text.empty() ? key : text;
}

}  // namespace game
