/*
 * Turns the notification list into JSON text and back. ToText builds one object from the channels
 * and the held notifications. ReadNotificationList parses such a text, and ReadEntries then goes
 * through each of the two lists, handing every element to ReadChannel or ReadHeld. Those check the
 * members one at a time through Member, which passes the first reason for refusal up to be
 * gathered in the error. The writers and readers must agree on the key names.
 */
#include "engine/platform/NotificationList.h"

#include <limits>
#include <type_traits>

#include <nlohmann/json.hpp>

namespace engine {
namespace {

using nlohmann::json;

json ChannelJson(const NotificationChannel& c) {
  // The two enums are stored as their numbers, so changing an enumerator's value changes the
  // meaning of lists already saved.
  return {{"id", c.id},
          {"name", c.name},
          {"description", c.description},
          {"importance", static_cast<int>(c.importance)},
          {"canShowBadge", c.canShowBadge},
          {"canBypassDnd", c.canBypassDnd},
          {"enableLights", c.enableLights},
          {"enableVibration", c.enableVibration},
          {"vibrationPattern", c.vibrationPattern},
          {"lockScreenVisibility", static_cast<int>(c.lockScreenVisibility)}};
}

json HeldJson(const HeldNotification& h) {
  const LocalNotification& n = h.notification;
  return {{"channel", h.channel},     {"title", n.title},
          {"text", n.text},           {"fireTime", n.fireTime.ToIso8601()},
          {"smallIcon", n.smallIcon}, {"largeIcon", n.largeIcon},
          {"number", n.number},       {"data", n.data},
          {"displayed", h.displayed}};
}

// One member of an entry into `out` when present (an absent one keeps the default); false
// with the reason when it holds another kind of value.
template <class T>
bool Member(const json& entry, const char* key, T& out, std::string& why) {
  // A key that is absent counts as success and leaves `out` untouched, so the caller's initial
  // value is the default. A key holding null is present, and is refused as the wrong kind.
  const auto it = entry.find(key);
  if (it == entry.end()) return true;
  if constexpr (std::is_same_v<T, std::string>) {
    // The comma operator sets the reason and then returns false.
    if (!it->is_string()) return why = std::string(key) + ": expected a text", false;
    out = it->template get<std::string>();
  } else if constexpr (std::is_same_v<T, bool>) {
    if (!it->is_boolean()) return why = std::string(key) + ": expected true or false", false;
    out = it->template get<bool>();
  } else if constexpr (std::is_same_v<T, std::vector<int64_t>>) {
    if (!it->is_array()) return why = std::string(key) + ": expected a list of whole numbers", false;
    // Drops the default before the elements are added, so an empty list in the text gives an empty
    // pattern.
    out.clear();
    for (const json& v : *it) {
      if (!v.is_number_integer()) return why = std::string(key) + ": expected a list of whole numbers", false;
      out.push_back(v.template get<int64_t>());
    }
  } else {
    static_assert(std::is_same_v<T, int>);
    // A number written with a fraction, such as 3.0, is not an integer to the parser and is
    // refused.
    if (!it->is_number_integer()) return why = std::string(key) + ": expected a whole number", false;
    // Read wide first, so 3000000000 is seen to exceed the int limit of 2147483647 instead of
    // being narrowed to another number.
    const int64_t v = it->template get<int64_t>();
    if (v < std::numeric_limits<int>::min() || v > std::numeric_limits<int>::max())
      return why = std::string(key) + ": out of range", false;
    out = static_cast<int>(v);
  }
  return true;
}

bool ReadChannel(const json& entry, NotificationChannel& c, std::string& why) {
  if (!entry.is_object()) return why = "expected an object", false;
  // The enums are read as plain ints so their ranges can be checked before the cast. Starting from
  // the channel's own values lets an absent key keep its default, here 3 and 0.
  int importance = static_cast<int>(c.importance), visibility = static_cast<int>(c.lockScreenVisibility);
  if (!Member(entry, "id", c.id, why) || !Member(entry, "name", c.name, why) ||
      !Member(entry, "description", c.description, why) || !Member(entry, "importance", importance, why) ||
      !Member(entry, "canShowBadge", c.canShowBadge, why) || !Member(entry, "canBypassDnd", c.canBypassDnd, why) ||
      !Member(entry, "enableLights", c.enableLights, why) ||
      !Member(entry, "enableVibration", c.enableVibration, why) ||
      !Member(entry, "vibrationPattern", c.vibrationPattern, why) ||
      !Member(entry, "lockScreenVisibility", visibility, why))
    return false;
  // An absent id is refused here too, since it leaves the text empty.
  if (c.id.empty()) return why = "id: expected a text that is not empty", false;
  // 1 lies inside the range but has no enumerator, so it is refused along with -1 and 5.
  if (importance != 0 && (importance < 2 || importance > 4))
    return why = "importance: expected 0, 2, 3 or 4, got " + std::to_string(importance), false;
  if (visibility < -1 || visibility > 1)
    return why = "lockScreenVisibility: expected -1, 0 or 1, got " + std::to_string(visibility), false;
  c.importance = static_cast<NotificationImportance>(importance);
  c.lockScreenVisibility = static_cast<LockScreenVisibility>(visibility);
  return true;
}

bool ReadHeld(const json& entry, HeldNotification& h, std::string& why) {
  if (!entry.is_object()) return why = "expected an object", false;
  LocalNotification& n = h.notification;
  // The time is held as text until the other members have passed, then parsed into the
  // notification.
  std::string fireTime;
  if (!Member(entry, "channel", h.channel, why) || !Member(entry, "title", n.title, why) ||
      !Member(entry, "text", n.text, why) || !Member(entry, "fireTime", fireTime, why) ||
      !Member(entry, "smallIcon", n.smallIcon, why) || !Member(entry, "largeIcon", n.largeIcon, why) ||
      !Member(entry, "number", n.number, why) || !Member(entry, "data", n.data, why) ||
      !Member(entry, "displayed", h.displayed, why))
    return false;
  if (h.channel.empty()) return why = "channel: expected a text that is not empty", false;
  const auto time = DateTime::ParseIso8601(fireTime);
  if (!time) return why = "fireTime: expected an ISO 8601 time, got '" + fireTime + "'", false;
  n.fireTime = *time;
  return true;
}

// Every entry of the list under `key` that reads; the others are named in `error`.
template <class Entry, class Read>
void ReadEntries(const json& root, const char* key, std::vector<Entry>& out, std::string& error, Read read) {
  // A missing list is not an error; it stays empty.
  const auto it = root.find(key);
  if (it == root.end()) return;
  // Reasons are joined with "; ", so one text can name several bad entries.
  const auto note = [&error](const std::string& what) { error += (error.empty() ? "" : "; ") + what; };
  if (!it->is_array()) return note(std::string(key) + ": expected a list");
  for (size_t i = 0; i < it->size(); ++i) {
    // A fresh entry each turn: defaults never carry over from the entry before, and one that fails
    // halfway is dropped whole.
    Entry entry;
    std::string why;
    if (read((*it)[i], entry, why))
      out.push_back(std::move(entry));
    else
      note(std::string(key) + "." + std::to_string(i) + ": " + why + " (left out)");
  }
}

}  // namespace

std::string NotificationList::ToText() const {
  // Made as arrays explicitly, because a default json value is null: an empty list must be written
  // as [], which ReadEntries accepts.
  json c = json::array(), n = json::array();
  for (const NotificationChannel& channel : channels) c.push_back(ChannelJson(channel));
  for (const HeldNotification& h : held) n.push_back(HeldJson(h));
  return json{{"channels", std::move(c)}, {"notifications", std::move(n)}}.dump();
}

// The first match wins if an id occurs twice. The pointer leads into `channels`, so it holds only
// until that vector changes.
const NotificationChannel* NotificationList::FindChannel(std::string_view id) const {
  for (const NotificationChannel& c : channels)
    if (c.id == id) return &c;
  return nullptr;
}

NotificationListRead ReadNotificationList(std::string_view text) {
  NotificationListRead r;
  json root;
  try {
    root = json::parse(text);
  } catch (const json::exception& e) {  // bad syntax, and numbers beyond any double
    r.error = std::string("not JSON: ") + e.what();
    return r;
  }
  // Valid JSON such as [] or 5 parses without an exception and is turned away here.
  if (!root.is_object()) {
    r.error = "expected an object with \"channels\" and \"notifications\"";
    return r;
  }
  // Both lists add to the same error, channels first, and a bad entry in one does not stop the
  // other from being read.
  ReadEntries(root, "channels", r.list.channels, r.error, ReadChannel);
  ReadEntries(root, "notifications", r.list.held, r.error, ReadHeld);
  return r;
}

}  // namespace engine
