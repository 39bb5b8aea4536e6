#pragma once
// An analytics service that keeps what it was sent, in order, and passes it on to another
// (or to none): the headless harness reads the events of its run back from it, and tests
// look at them.
#include <memory>
#include <string>
#include <vector>

#include "engine/platform/IAnalytics.h"

namespace engine {

struct AnalyticsEvent {
  std::string name;
  nlohmann::json data;
};

class RecordingAnalytics final : public IAnalytics {
 public:
  explicit RecordingAnalytics(std::unique_ptr<IAnalytics> next = nullptr) : next_(std::move(next)) {}

  void SetUserId(std::string_view id) override;
  void CustomEvent(std::string_view name, const nlohmann::json& data) override;
  using IAnalytics::CustomEvent;

  const std::vector<AnalyticsEvent>& Events() const { return events_; }
  // Empty until set.
  const std::string& UserId() const { return user_; }
  int UserIdCalls() const { return userIdCalls_; }

 private:
  std::unique_ptr<IAnalytics> next_;
  std::vector<AnalyticsEvent> events_;
  std::string user_;
  int userIdCalls_ = 0;
};

}  // namespace engine
