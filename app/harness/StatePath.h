#pragma once
// Reading the state dump: dotted paths ("places.2.bird", "popups.open.length") and the
// comparisons of expect and until. Numbers — JSON numbers and decimal strings alike —
// compare as exact decimals, so big money amounts compare digit for digit.
#include <optional>
#include <string>
#include <string_view>

#include <nlohmann/json.hpp>

#include "app/harness/Scenario.h"

namespace app {

// The value at path; "length" after an array, object or string is its size.
std::optional<nlohmann::json> LookupPath(const nlohmann::json& root, std::string_view path);

// Compares an actual value with the expected token. False with a reason when they do
// not stand in that relation (or cannot be compared).
bool CompareValues(const nlohmann::json& actual, std::string_view op, const Token& expected, std::string& why);

// -1, 0 or 1 for two decimal texts ("12", "-0.5", "1e+30"); nullopt when one is not a number.
std::optional<int> CompareDecimals(std::string_view a, std::string_view b);

// A value as JSON text on one line; DumpText indents it for a dump file. Bytes that are not
// UTF-8 (a logged line quoting a damaged file, a hand-edited setting) show as U+FFFD: the
// run goes on and tells what it saw.
std::string ShowValue(const nlohmann::json& v);
std::string DumpText(const nlohmann::json& v);

}  // namespace app
