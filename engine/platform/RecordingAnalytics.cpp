/*
 * Records each call before passing it on, so the record is kept with or without a next service.
 */
#include "engine/platform/RecordingAnalytics.h"

namespace engine {

void RecordingAnalytics::SetUserId(std::string_view id) {
  user_ = id;
  ++userIdCalls_;
  if (next_) next_->SetUserId(id);
}

void RecordingAnalytics::CustomEvent(std::string_view name, const nlohmann::json& data) {
  // Data that is no object is recorded as an empty one, but passed on unchanged.
  events_.push_back({std::string(name), data.is_object() ? data : nlohmann::json::object()});
  if (next_) next_->CustomEvent(name, data);
}

}  // namespace engine
