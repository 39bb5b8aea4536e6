#include "engine/render/LineBreaks.h"

#include <linebreak.h>
#include <linebreakdef.h>

#include <algorithm>
#include <mutex>

#include "engine/render/TextLayout.h"

namespace engine {

namespace {

void InitOnce() {
  static std::once_flag once;
  std::call_once(once, [] { init_linebreak(); });
}

// The library's own table of line-break classes, sorted by code point and ended by an
// entry of no class.
const LineBreakProperties* ClassTableEnd() {
  static const LineBreakProperties* end = [] {
    const LineBreakProperties* p = lb_prop_default;
    while (p->prop != LBP_Undefined) ++p;
    return p;
  }();
  return end;
}

// The library resolves the "conditional Japanese starters" (small kana, the long vowel
// mark) as ideographs, which may begin a line; strict Japanese line breaking resolves
// them as non-starters, which the library has no switch for.
bool IsConditionalJapaneseStarter(char32_t c) {
  const LineBreakProperties* begin = lb_prop_default;
  const LineBreakProperties* at =
      std::upper_bound(begin, ClassTableEnd(), c, [](char32_t v, const LineBreakProperties& e) { return v < e.start; });
  if (at == begin) return false;
  --at;
  return c <= at->end && at->prop == LBP_CJ;
}

}  // namespace

void LineBreaks::Find(std::string_view text) {
  InitOnce();
  breakAfter_.assign(text.size(), LINEBREAK_NOBREAK);
  if (text.empty()) return;
  // No language: the default classes, which keep Latin quotation marks to their words.
  set_linebreaks_utf8(reinterpret_cast<const utf8_t*>(text.data()), text.size(), nullptr, breakAfter_.data());
  for (size_t i = 0; i < text.size();) {
    const size_t start = i;
    const char32_t c = NextCodePoint(text, i);
    if (start > 0 && breakAfter_[start - 1] == LINEBREAK_ALLOWBREAK && IsConditionalJapaneseStarter(c))
      breakAfter_[start - 1] = LINEBREAK_NOBREAK;
  }
}

bool LineBreaks::AllowedBefore(size_t at) const {
  if (at == 0 || at > breakAfter_.size()) return false;
  const char b = breakAfter_[at - 1];
  return b == LINEBREAK_ALLOWBREAK || b == LINEBREAK_MUSTBREAK;
}

}  // namespace engine
