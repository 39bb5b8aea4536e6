#include "engine/platform/JsonLinesAnalytics.h"

#include <cerrno>
#include <cstdio>
#include <cstring>

#include "engine/core/Log.h"

namespace engine {

std::string JsonLinesAnalytics::EventLine(const DateTime& time, std::string_view name, const nlohmann::json& data,
                                          std::string_view user) {
  // Written by hand so the fields keep this order; an unset user is null.
  const nlohmann::json values = data.is_object() ? data : nlohmann::json::object();
  return "{\"time\":" + nlohmann::json(time.ToIso8601()).dump() + ",\"name\":" + nlohmann::json(name).dump() +
         ",\"data\":" + values.dump() + ",\"user\":" + (user.empty() ? "null" : nlohmann::json(user).dump()) + "}";
}

void JsonLinesAnalytics::CustomEvent(std::string_view name, const nlohmann::json& data) {
  const std::string failure = Append(EventLine(clock_.Now(), name, data, user_) + "\n");
  if (failure.empty() || reported_) return;
  reported_ = true;
  Log::Error("analytics: cannot write " + file_.string() + " (" + failure +
             "); events that cannot be written are dropped");
}

std::string JsonLinesAnalytics::Append(const std::string& line) const {
  std::FILE* f = std::fopen(file_.c_str(), "ab");
  if (!f) return std::strerror(errno);
  // A full disk may only show when the buffer is flushed or the file closed.
  const bool written = std::fwrite(line.data(), 1, line.size(), f) == line.size() && std::fflush(f) == 0;
  const int error = errno;
  const bool closed = std::fclose(f) == 0;
  if (!written) return std::strerror(error);
  return closed ? std::string() : std::strerror(errno);
}

}  // namespace engine
