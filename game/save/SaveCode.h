#pragma once
// The save as a text a player can carry to another device: "FL" and the code's version,
// a dash, then in base64url the save text compressed with zlib followed by a CRC-32 (big
// endian) of everything before it, the "FL1-" included. Every version keeps that envelope,
// so the checksum is tested first: a changed letter reads as damage, never as another
// version. A code is outside input: its size and what it unpacks to are bounded, and the
// save inside must read as a save.
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "game/save/PlayerData.h"

namespace game {

enum class eSaveCodeFault {
  None,
  NoCode,      // nothing that looks like a save code (an empty clipboard, other text)
  Damaged,     // a letter changed, lost or added on the way
  Newer,       // made by a newer version of the game
  TooLarge,    // longer, or unpacking to more, than any save can be
  Unreadable,  // the envelope is whole but the save inside does not read
};

struct SaveCodeRead {
  eSaveCodeFault fault = eSaveCodeFault::None;
  std::string detail;    // for a log or the command line: what exactly was wrong
  std::string saveText;  // the save text inside, when it read
  int version = 0;
  bool Ok() const { return fault == eSaveCodeFault::None; }
};

class SaveCode {
 public:
  static constexpr int kVersion = 1;
  // A save of a full board is a few kilobytes; these leave room for a thousand times that.
  static constexpr size_t kMaxCodeLength = 4u << 20;
  static constexpr size_t kMaxSaveBytes = 4u << 20;

  // The code of a save text. Another version than this build's is for checking how such a
  // code is met.
  static std::string Make(std::string_view saveText, int version = kVersion);
  // Reads the code into the tree (date-times in the given local offset); out is left as
  // it was unless the code read whole. Spaces and line breaks in the code are ignored:
  // a pasted code often gains some.
  static SaveCodeRead Read(std::string_view code, int32_t localOffsetSeconds, PlayerData& out);
  // The fault in words, for the command line.
  static const char* FaultText(eSaveCodeFault fault);
};

}  // namespace game
