// Rich-text markup, UTF-8 decoding and ISO 8601 times take any bytes.
#include <cstddef>
#include <cstdint>
#include <string>

#include "engine/core/DateTime.h"
#include "engine/render/RichText.h"
#include "engine/render/TextLayout.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::string text(reinterpret_cast<const char*>(data), size);
  engine::ParseRichText(text, engine::Color::White(), 32, true);
  for (size_t i = 0; i < text.size();) engine::NextCodePoint(text, i);
  if (auto t = engine::DateTime::ParseIso8601(text)) {
    // What parses must print and parse back to the same instant.
    auto again = engine::DateTime::ParseIso8601(t->ToIso8601());
    if (!again || again->UtcTicks() != t->UtcTicks()) __builtin_trap();
  }
  return 0;
}
