#pragma once
// Rich-text markup: <color=#RRGGBB> or <color=#RRGGBBAA> … </color>, <size=N> … </size>
// and <sprite=N> (the N-th sprite of the label's sprite atlas). Anything else that looks
// like a tag is shown as written, so a stray "<" in a text is never lost.
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Math.h"

namespace engine {

struct RichSpan {
  std::string text;  // empty for a sprite
  Color color;
  float size;
  int sprite = -1;  // sprite index, or -1
};

// Splits text into spans of one style; with markup off the whole text is one span.
std::vector<RichSpan> ParseRichText(std::string_view text, Color baseColor, float baseSize, bool markup);

// "#RRGGBB" or "#RRGGBBAA" (the '#' optional); false when it is not a colour.
bool ParseHexColor(std::string_view hex, Color& out);

}  // namespace engine
