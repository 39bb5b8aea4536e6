#pragma once
// The desktop's analytics service: every event is appended to a file as one JSON object
// a line, {"time": local ISO 8601 with offset, "name", "data", "user"}. A file that cannot
// be written (a read-only folder, a full disk) is one error a run; the game goes on and
// later events are tried again.
#include <filesystem>
#include <string>

#include "engine/core/WallClock.h"
#include "engine/platform/IAnalytics.h"

namespace engine {

class JsonLinesAnalytics final : public IAnalytics {
 public:
  JsonLinesAnalytics(std::filesystem::path file, const IWallClock& clock) : file_(std::move(file)), clock_(clock) {}

  void SetUserId(std::string_view id) override { user_ = id; }
  void CustomEvent(std::string_view name, const nlohmann::json& data) override;
  using IAnalytics::CustomEvent;

  // The line an event is written as, without its line feed.
  static std::string EventLine(const DateTime& time, std::string_view name, const nlohmann::json& data,
                               std::string_view user);

 private:
  // Empty when the line reached the file, else why not.
  std::string Append(const std::string& line) const;

  std::filesystem::path file_;
  const IWallClock& clock_;
  std::string user_;
  bool reported_ = false;
};

}  // namespace engine
