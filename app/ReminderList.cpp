/*
 * Lists the reminders by reading the settings store in the data folder directly, with no engine
 * started. Whatever could be read is printed, and a read error shows both on err and in the exit
 * status.
 */
#include "app/ReminderList.h"

#include <filesystem>

#include "engine/core/WallClock.h"
#include "engine/platform/StoredNotifications.h"
#include "engine/storage/Files.h"
#include "engine/storage/SettingsStore.h"

namespace app {

int ListReminders(const Options& options, std::ostream& out, std::ostream& err) {
  const std::filesystem::path folder = engine::DataFolderPath(options.dataDir);
  const std::filesystem::path db = folder / "settings.db";
  if (!std::filesystem::exists(db)) {
    out << "No reminders: " << folder.string() << " holds no settings store.\n";
    return 0;
  }
  const engine::SettingsStore store(db.string());
  const engine::NotificationListRead read = engine::StoredNotifications::ReadFrom(store);
  // A read error does not end the listing: the entries that were read still follow, and the
  // function returns 1.
  if (!read.error.empty()) err << "featherloop: the stored reminders cannot be read whole: " << read.error << "\n";
  const engine::DateTime now = options.now ? *options.now : engine::SystemWallClock().Now();
  const auto& held = read.list.held;
  out << (held.empty() ? "No reminders" : std::to_string(held.size()) + " reminder(s)") << " in " << folder.string()
      << ":\n";
  for (const engine::HeldNotification& h : held) {
    // The displayed flag is tested before the time, so a shown reminder is not listed as due; one
    // whose fire time equals now is.
    const engine::LocalNotification& n = h.notification;
    // A desktop shows a due reminder only when the game next starts.
    const char* state = h.displayed ? "shown  " : n.fireTime <= now ? "due    " : "pending";
    out << "  " << n.fireTime.ToIso8601() << "  " << state << "  " << (n.data.empty() ? "-" : n.data) << "  " << n.title
        << ": " << n.text << "\n";
  }
  return read.error.empty() ? 0 : 1;
}

}  // namespace app
