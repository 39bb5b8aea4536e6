#pragma once
// Where a text may break into lines: the Unicode line-breaking rules (UAX #14, from the
// system's line-break library), so Latin words wrap at spaces and hyphens, Chinese and
// Japanese between characters, but never before a closing mark (。！」）、) or after an
// opening one (「（). Small kana and the long vowel mark (っ, ャ, ー) are held to the
// character before them, the strict rule Japanese typesetting uses.
#include <string_view>
#include <vector>

namespace engine {

class LineBreaks {
 public:
  // Finds the break opportunities of a UTF-8 text; the earlier ones are forgotten.
  void Find(std::string_view text);
  // A line may begin at byte `at`, the first byte of a character of the text last found:
  // after a space, a line feed, or between two characters that allow it. Never at 0.
  bool AllowedBefore(size_t at) const;

 private:
  std::vector<char> breakAfter_;  // the library's answer for the byte at each index
};

}  // namespace engine
