#pragma once
// The Latin fonts have no Chinese or Japanese glyphs, yet their labels show localized
// words ("12.5K/秒"): each Latin font the game uses draws what it lacks with the CJK
// collection's face of the run's language.
#include <memory>

#include "engine/sched/Async.h"

namespace engine {
class FontAsset;
}

namespace game {

// The font with the language's CJK face as its fallback (a CJK font is left as it is).
// A CJK face that cannot be loaded leaves the font without a fallback: its label keeps
// its font and text.
engine::Async<std::shared_ptr<engine::FontAsset>> WithLanguageFallback(std::shared_ptr<engine::FontAsset> font);
// After a change of language: every Latin font given a fallback so far falls back to the
// new language's CJK face, so the texts drawn with it are laid out again.
engine::Async<void> RepointLanguageFallbacks();

}  // namespace game
