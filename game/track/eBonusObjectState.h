#pragma once
// The bonus object's segment of the loop: the same numbers as the loop's own segments.
#include "game/track/eAnimalRunState.h"

namespace game {

enum class eBonusObjectState : int { None = 0, StraightUp = 1, UpperCircle = 2, StraightDown = 3, DownCircle = 4 };

inline eAnimalRunState SegmentOf(eBonusObjectState s) { return eAnimalRunState(int(s)); }
inline eBonusObjectState BonusObjectStateOf(eAnimalRunState s) { return eBonusObjectState(int(s)); }

// The member's name ("UpperCircle"); "None" for a value that is no segment.
inline const char* BonusObjectStateName(eBonusObjectState s) {
  switch (s) {
    case eBonusObjectState::StraightUp: return "StraightUp";
    case eBonusObjectState::UpperCircle: return "UpperCircle";
    case eBonusObjectState::StraightDown: return "StraightDown";
    case eBonusObjectState::DownCircle: return "DownCircle";
    case eBonusObjectState::None: break;
  }
  return "None";
}

}  // namespace game
