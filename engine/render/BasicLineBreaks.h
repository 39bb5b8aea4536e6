#pragma once
// Where a text may break into lines by the parts of the Unicode rules the game's texts
// meet, without the line-break library: after spaces and line feeds; after a hyphen inside
// a word; between two Chinese or Japanese characters, and between one of them and a Latin
// word, except before a closing mark, a small kana or the long vowel mark, and after an
// opening mark. The web build's LineBreaks (LineBreaksBasic.cpp) answers with these.
#include <string_view>
#include <vector>

namespace engine {

class BasicLineBreaks {
 public:
  enum : char { kNone = 0, kAllow = 1, kMust = 2 };
  // For each byte of a UTF-8 text: whether a line may (kAllow) or must (kMust) begin after
  // it; only the last byte of a character is ever marked.
  static void Mark(std::string_view text, std::vector<char>& after);
};

}  // namespace engine
