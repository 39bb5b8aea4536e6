/*
 * Turns label markup into runs of one colour and size. ParseRichText scans once, gathering plain
 * characters in a buffer and keeping separate stacks for colour and size, with the caller's base
 * style at the bottom of each. A recognised tag flushes the buffer before it changes a stack or
 * adds a sprite span.
 */
#include "engine/render/RichText.h"

#include <charconv>

#include "engine/core/FloatText.h"

namespace engine {
namespace {

int HexDigit(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  return -1;
}

bool ParseNumber(std::string_view s, float& out) { return engine::FloatText::Parse(s, out) && out > 0; }

// The whole string must be digits: "3x" stops short of the end and fails. Negatives fail too, so
// an index never collides with the -1 that marks a text span.
bool ParseIndex(std::string_view s, int& out) {
  if (s.empty()) return false;
  const char* end = s.data() + s.size();
  auto [ptr, ec] = std::from_chars(s.data(), end, out);
  return ec == std::errc() && ptr == end && out >= 0;
}

}  // namespace

bool ParseHexColor(std::string_view hex, Color& out) {
  if (!hex.empty() && hex[0] == '#') hex.remove_prefix(1);
  if (hex.size() != 6 && hex.size() != 8) return false;
  // Alpha starts at 255, so six digits give an opaque colour: "#FF8000" becomes 255, 128, 0, 255.
  int bytes[4] = {0, 0, 0, 255};
  for (size_t i = 0; i < hex.size() / 2; ++i) {
    const int hi = HexDigit(hex[2 * i]), lo = HexDigit(hex[2 * i + 1]);
    if (hi < 0 || lo < 0) return false;
    bytes[i] = hi * 16 + lo;
  }
  out = Color::Rgba8(uint8_t(bytes[0]), uint8_t(bytes[1]), uint8_t(bytes[2]), uint8_t(bytes[3]));
  return true;
}

std::vector<RichSpan> ParseRichText(std::string_view text, Color baseColor, float baseSize, bool markup) {
  std::vector<RichSpan> spans;
  std::vector<Color> colors{baseColor};
  std::vector<float> sizes{baseSize};
  std::string current;
  const auto flush = [&] {
    if (!current.empty()) spans.push_back({current, colors.back(), sizes.back(), -1});
    current.clear();
  };
  if (!markup) {
    spans.push_back({std::string(text), baseColor, baseSize, -1});
    return spans;
  }
  for (size_t i = 0; i < text.size(); ++i) {
    if (text[i] != '<') {
      current += text[i];
      continue;
    }
    const size_t close = text.find('>', i);
    if (close == std::string_view::npos) {
      current += text[i];
      continue;
    }
    const std::string_view tag = text.substr(i + 1, close - i - 1);
    Color c;
    float v;
    int index;
    if (tag.rfind("color=", 0) == 0 && ParseHexColor(tag.substr(6), c)) {
      flush();
      colors.push_back(c);
    } else if (tag == "/color" && colors.size() > 1) {
      flush();
      colors.pop_back();
    } else if (tag.rfind("size=", 0) == 0 && ParseNumber(tag.substr(5), v)) {
      flush();
      sizes.push_back(v);
    } else if (tag == "/size" && sizes.size() > 1) {
      flush();
      sizes.pop_back();
    } else if (tag.rfind("sprite=", 0) == 0 && ParseIndex(tag.substr(7), index)) {
      flush();
      spans.push_back({"", colors.back(), sizes.back(), index});
    } else {
      // Only the '<' is kept and scanning resumes right after it, so in "a<b<size=20>" the inner
      // tag still works.
      current += text[i];
      continue;
    }
    // The loop's own increment then steps past the '>'.
    i = close;
  }
  flush();
  return spans;
}

}  // namespace engine
