#pragma once
// The analytics service as the game sees it (on a phone, the analytics SDK): a user
// identifier, set once, and named events, each with an optional map of values. Delivery
// is the service's; nothing comes back, and a failed send is not the caller's concern.
#include <string_view>

#include <nlohmann/json.hpp>

namespace engine {

class IAnalytics {
 public:
  virtual ~IAnalytics() = default;
  virtual void SetUserId(std::string_view id) = 0;
  // `data` maps text keys to values (booleans, numbers, texts); an empty object for none.
  virtual void CustomEvent(std::string_view name, const nlohmann::json& data) = 0;
  void CustomEvent(std::string_view name) { CustomEvent(name, nlohmann::json::object()); }
};

}  // namespace engine
