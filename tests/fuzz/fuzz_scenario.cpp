// The scenario parser and the state-path reader take any text without crashing.
#include <cstddef>
#include <cstdint>
#include <string>

#include "app/harness/Scenario.h"
#include "app/harness/StatePath.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::string text(reinterpret_cast<const char*>(data), size);
  const app::ScenarioParse parse = app::ParseScenario(text);
  // Static, so it is parsed once and serves later inputs too; paths can meet an array, an object,
  // a null and a number held as text.
  static const nlohmann::json state = nlohmann::json::parse(R"({"a":[1,"2",{"b":null}],"money":"123"})");
  for (const app::ScenarioCommand& c : parse.commands) {
    // The indexing below needs ParseScenario to give these two commands three arguments or more.
    if (c.name != "expect" && c.name != "until") continue;
    if (auto v = app::LookupPath(state, c.args[0].text)) {
      std::string why;
      app::CompareValues(*v, c.args[1].text, c.args[2], why);
    }
  }
  app::CompareDecimals(text, "12.5");
  return 0;
}
