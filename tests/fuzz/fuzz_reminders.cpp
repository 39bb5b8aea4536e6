// The stored list of local notifications reads whatever text the store holds, keeping
// what it can, and what it keeps writes back to a text that reads whole.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>

#include "engine/platform/NotificationList.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::string text(reinterpret_cast<const char*>(data), size);
  const engine::NotificationListRead read = engine::ReadNotificationList(text);
  const engine::NotificationListRead again = engine::ReadNotificationList(read.list.ToText());
  if (!again.error.empty() || again.list.held.size() != read.list.held.size() ||
      again.list.channels.size() != read.list.channels.size())
    std::abort();
  return 0;
}
