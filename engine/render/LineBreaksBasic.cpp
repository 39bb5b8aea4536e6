// LineBreaks without the line-break library (the web build): the basic rules.
#include "engine/render/BasicLineBreaks.h"
#include "engine/render/LineBreaks.h"

namespace engine {

void LineBreaks::Find(std::string_view text) { BasicLineBreaks::Mark(text, breakAfter_); }

bool LineBreaks::AllowedBefore(size_t at) const {
  if (at == 0 || at > breakAfter_.size()) return false;
  return breakAfter_[at - 1] != BasicLineBreaks::kNone;
}

}  // namespace engine
