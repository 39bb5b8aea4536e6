#pragma once
// featherloop --reminders: what the data folder's notification service holds of the
// game's return reminders, one line each (fire time, shown or pending, the text's key,
// title and text), without starting the game or writing anything.
#include <ostream>

#include "app/CommandLine.h"

namespace app {

// 0 when the list was read whole; 1 when part of it could not be read (said on err).
int ListReminders(const Options& options, std::ostream& out, std::ostream& err);

}  // namespace app
