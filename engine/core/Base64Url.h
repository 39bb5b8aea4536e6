#pragma once
// Base64 in its URL and file-name safe alphabet (A–Z a–z 0–9 - _), without padding: text
// that survives a chat message, an address bar or a file name.
#include <string>
#include <string_view>

namespace engine {

std::string EncodeBase64Url(std::string_view bytes);
// False for anything the encoder would not have written: a letter outside the alphabet,
// a length no whole bytes give, or bits set past the last byte (so that exactly one text
// stands for each byte string, and a changed letter never reads as the same bytes).
bool DecodeBase64Url(std::string_view text, std::string& bytes);

}  // namespace engine
