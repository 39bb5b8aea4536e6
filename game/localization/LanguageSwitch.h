#pragma once
// A language picked in the options takes effect at once: the choice is stored, the text
// table reads the new language, the Latin fonts fall back to the new language's CJK face,
// and every text that listens is filled again.
#include "engine/sched/Async.h"
#include "game/save/eLanguage.h"

namespace game {

class LanguageSwitch {
 public:
  static engine::Async<void> Choose(eLanguageChoice choice);
};

}  // namespace game
