/*
 * Decides line breaks by looking at two neighbouring characters at a time. Mark decodes the UTF-8
 * text, asks Between about each adjacent pair and stores the answer on the last byte of the
 * earlier character. Between is an ordered list of rules in which the first match wins, so moving
 * one changes results.
 */
#include "engine/render/BasicLineBreaks.h"

#include <algorithm>
#include <iterator>

#include "engine/render/TextLayout.h"

namespace engine {

namespace {

constexpr char kNoBreak = BasicLineBreaks::kNone;
constexpr char kAllow = BasicLineBreaks::kAllow;
constexpr char kMust = BasicLineBreaks::kMust;

// The ranges take in CJK punctuation and fullwidth forms too. Between must therefore test the
// opening and closing marks first, or a line could begin with 0x3002.
bool IsIdeographic(char32_t c) {
  return (c >= 0x2E80 && c <= 0x2FFF) || (c >= 0x3040 && c <= 0x30FF) || (c >= 0x3400 && c <= 0x4DBF) ||
         (c >= 0x4E00 && c <= 0x9FFF) || (c >= 0xF900 && c <= 0xFAFF) || (c >= 0xFF01 && c <= 0xFF60) ||
         (c >= 0x20000 && c <= 0x3FFFF) || (c >= 0x3000 && c <= 0x303F);
}

// Closing marks, non-starters and the small kana: no line begins with one.
bool IsNoStart(char32_t c) {
  static constexpr char32_t kMarks[] = {
      U'!',   U')',   U',',   U'.',   U':',   U';',   U'?',   U']',   U'}',   0x3001, 0x3002, 0x3005, 0x3009,
      0x300B, 0x300D, 0x300F, 0x3011, 0x3015, 0x3017, 0x3019, 0x301B, 0x301C, 0x301E, 0x301F, 0x303B, 0x3041,
      0x3043, 0x3045, 0x3047, 0x3049, 0x3063, 0x3083, 0x3085, 0x3087, 0x308E, 0x3095, 0x3096, 0x309D, 0x309E,
      0x30A0, 0x30A1, 0x30A3, 0x30A5, 0x30A7, 0x30A9, 0x30C3, 0x30E3, 0x30E5, 0x30E7, 0x30EE, 0x30F5, 0x30F6,
      0x30FB, 0x30FC, 0x30FD, 0x30FE, 0xFF01, 0xFF09, 0xFF0C, 0xFF0E, 0xFF1A, 0xFF1B, 0xFF1F, 0xFF3D, 0xFF5D,
      0xFF60, 0x2019, 0x201D, 0x2026, 0x2025, 0xFF64, 0xFF61, 0xFF63, 0x00BB, 0x203C, 0x2047, 0x2048, 0x2049};
  return std::find(std::begin(kMarks), std::end(kMarks), c) != std::end(kMarks);
}

// Opening marks: no line ends with one.
bool IsNoEnd(char32_t c) {
  static constexpr char32_t kMarks[] = {U'(',   U'[',   U'{',   0x3008, 0x300A, 0x300C, 0x300E,
                                        0x3010, 0x3014, 0x3016, 0x3018, 0x301A, 0x301D, 0xFF08,
                                        0xFF3B, 0xFF5B, 0xFF5F, 0xFF62, 0x2018, 0x201C, 0x00AB};
  return std::find(std::begin(kMarks), std::end(kMarks), c) != std::end(kMarks);
}

bool IsSpace(char32_t c) { return c == U' ' || c == U'\t'; }
bool IsLineEnd(char32_t c) { return c == U'\n' || c == U'\r' || c == 0x2028 || c == 0x2029; }
bool IsWordChar(char32_t c) { return !IsSpace(c) && !IsLineEnd(c) && !IsIdeographic(c) && c > U' '; }

// The rule between two neighbouring characters.
char Between(char32_t before, char32_t after) {
  // A carriage return and line feed pair counts as one line end: the forced break comes after the
  // line feed, not between the two.
  if (IsLineEnd(before)) return before == U'\r' && after == U'\n' ? kNoBreak : kMust;
  // Spaces stay with the text before them. In "a  b" only the second space gets kAllow, so a new
  // line starts at b and not at a space.
  if (IsSpace(after) || IsLineEnd(after)) return kNoBreak;
  if (IsSpace(before)) return kAllow;
  if (IsNoStart(after) || IsNoEnd(before)) return kNoBreak;
  // "well-known" may break after its hyphen, while "-5" and "3-5" stay whole.
  if (before == U'-' && IsWordChar(after) && !(after >= U'0' && after <= U'9')) return kAllow;
  if (IsIdeographic(before) || IsIdeographic(after)) return kAllow;
  return kNoBreak;
}

}  // namespace

void BasicLineBreaks::Mark(std::string_view text, std::vector<char>& after) {
  after.assign(text.size(), kNoBreak);
  size_t i = 0;
  char32_t before = 0;
  size_t lastByte = 0;
  bool first = true;
  while (i < text.size()) {
    const char32_t c = NextCodePoint(text, i);
    // A character's answer needs the one after it, so it is written one step late. For a one-byte
    // letter followed by a three-byte ideograph the result is 1, 0, 0, 2.
    if (!first) after[lastByte] = Between(before, c);
    first = false;
    before = c;
    lastByte = i - 1;
  }
  // The end of the text is a break, as the line-break library marks it.
  if (!text.empty()) after[text.size() - 1] = kMust;
}

}  // namespace engine
