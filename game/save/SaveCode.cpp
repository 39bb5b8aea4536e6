/*
 * Packs a save text into a code and unpacks it again, the two directions mirroring each other step
 * for step. The header stays outside the base64url part, so the version can be read before
 * anything is decoded. Reading goes from the outer layer inwards and returns at the first fault,
 * so each step relies on what the ones before it proved. The caller's player data changes only at
 * the very end.
 */
#include "game/save/SaveCode.h"

#include <charconv>

#include "engine/core/Base64Url.h"
#include "engine/core/Deflate.h"

namespace game {
namespace {

constexpr std::string_view kMark = "FL";
constexpr size_t kCrcBytes = 4;
// Six digits keep the version at 999999 or less, well within an int.
constexpr size_t kMaxVersionDigits = 6;

std::string Header(int version) { return std::string(kMark) + std::to_string(version) + "-"; }

// Shifts fix the byte order whatever the device's own: 0x01020304 gives the bytes 1, 2, 3, 4.
std::string BigEndian(uint32_t v) {
  return {char(v >> 24 & 0xFF), char(v >> 16 & 0xFF), char(v >> 8 & 0xFF), char(v & 0xFF)};
}

uint32_t ReadBigEndian(std::string_view b) {
  uint32_t v = 0;
  // Without the cast to unsigned char, a byte of 0x80 or more could be sign-extended and set the
  // bits above it.
  for (char c : b.substr(0, kCrcBytes)) v = v << 8 | uint32_t(static_cast<unsigned char>(c));
  return v;
}

// The version stays 0 for a fault found before the version was read.
SaveCodeRead Fault(eSaveCodeFault fault, std::string detail, int version = 0) {
  SaveCodeRead r;
  r.fault = fault;
  r.detail = std::move(detail);
  r.version = version;
  return r;
}

bool IsSpace(char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n'; }

}  // namespace

std::string SaveCode::Make(std::string_view saveText, int version) {
  const std::string header = Header(version);
  std::string body = engine::Deflate(saveText);
  body += BigEndian(engine::Crc32(header + body));
  return header + engine::EncodeBase64Url(body);
}

SaveCodeRead SaveCode::Read(std::string_view raw, int32_t offset, PlayerData& out) {
  if (raw.size() > kMaxCodeLength)
    return Fault(eSaveCodeFault::TooLarge, "the code is longer than " + std::to_string(kMaxCodeLength) + " letters");
  std::string code;
  code.reserve(raw.size());
  for (char c : raw)
    if (!IsSpace(c)) code += c;
  if (code.empty()) return Fault(eSaveCodeFault::NoCode, "there is no code");
  // The first dash is the one that ends the header; base64url uses the dash as a letter too, so
  // later ones belong to the body. "FL1-" has it at 3, leaving "1" as the digits, while "FL-" has
  // it at 2 and is refused.
  const size_t dash = code.find('-');
  const bool marked = code.rfind(kMark, 0) == 0 && dash != std::string::npos && dash > kMark.size();
  const std::string_view digits =
      marked ? std::string_view(code).substr(kMark.size(), dash - kMark.size()) : std::string_view();
  int version = 0;
  const auto [end, ec] = std::from_chars(digits.data(), digits.data() + digits.size(), version);
  if (!marked || digits.size() > kMaxVersionDigits || ec != std::errc() || end != digits.data() + digits.size())
    return Fault(eSaveCodeFault::NoCode, "the text does not begin as a save code (FL1-...)");
  std::string body;
  // At least one byte must remain before the checksum, which also keeps the subtraction below from
  // wrapping.
  if (!engine::DecodeBase64Url(std::string_view(code).substr(dash + 1), body) || body.size() <= kCrcBytes)
    return Fault(eSaveCodeFault::Damaged, "the code holds letters a code cannot have, or too few", version);
  const std::string_view packed = std::string_view(body).substr(0, body.size() - kCrcBytes);
  // Taken from the code as it stands, not rebuilt from the number: "FL01-" also reads as version
  // 1, but its letters differ from "FL1-" and so does its checksum.
  const std::string header = code.substr(0, dash + 1);
  if (engine::Crc32(header + std::string(packed)) != ReadBigEndian(std::string_view(body).substr(packed.size())))
    return Fault(eSaveCodeFault::Damaged, "the checksum does not match: the code was changed on the way", version);
  if (version > kVersion)
    return Fault(eSaveCodeFault::Newer,
                 "the code is of version " + std::to_string(version) + "; this game reads up to version " +
                     std::to_string(kVersion),
                 version);
  // Only 0 can get here, since the digits cannot hold a minus sign.
  if (version < 1) return Fault(eSaveCodeFault::Damaged, "no game writes a code of version 0", version);
  std::string text, why;
  switch (engine::Inflate(packed, kMaxSaveBytes, text, why)) {
    case engine::InflateResult::Ok: break;
    case engine::InflateResult::TooLarge:
      return Fault(eSaveCodeFault::TooLarge,
                   "the code unpacks to more than " + std::to_string(kMaxSaveBytes) + " bytes", version);
    case engine::InflateResult::Broken: return Fault(eSaveCodeFault::Damaged, why, version);
  }
  // Parsing fills a copy, so a text that fails halfway leaves the caller's data whole.
  PlayerData data = out;
  if (!ParseSaveText(text, offset, data, why)) return Fault(eSaveCodeFault::Unreadable, why, version);
  out = std::move(data);
  SaveCodeRead r;
  r.saveText = std::move(text);
  r.version = version;
  return r;
}

const char* SaveCode::FaultText(eSaveCodeFault fault) {
  switch (fault) {
    case eSaveCodeFault::None: return "the code is good";
    case eSaveCodeFault::NoCode: return "this is no save code";
    case eSaveCodeFault::Damaged: return "the save code is damaged";
    case eSaveCodeFault::Newer: return "the save code was made by a newer version of the game";
    case eSaveCodeFault::TooLarge: return "the save code is too large to be a save";
    case eSaveCodeFault::Unreadable: return "the save in the code cannot be read";
  }
  return "";
}

}  // namespace game
