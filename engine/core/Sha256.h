#pragma once
// SHA-256, for identifiers that must not reveal what they were made from (the device id).
#include <string>
#include <string_view>

namespace engine {

// Lower-case hexadecimal digest of the bytes of text.
std::string Sha256Hex(std::string_view text);

}  // namespace engine
