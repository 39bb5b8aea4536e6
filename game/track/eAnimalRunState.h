#pragma once
namespace game {

// The segments of the loop, travelled counterclockwise in this order.
enum class eAnimalRunState { None = 0, StraightUp = 1, UpperCircle = 2, StraightDown = 3, DownCircle = 4 };

inline eAnimalRunState NextSegment(eAnimalRunState s) {
  switch (s) {
    case eAnimalRunState::StraightUp: return eAnimalRunState::UpperCircle;
    case eAnimalRunState::UpperCircle: return eAnimalRunState::StraightDown;
    case eAnimalRunState::StraightDown: return eAnimalRunState::DownCircle;
    case eAnimalRunState::DownCircle: return eAnimalRunState::StraightUp;
    case eAnimalRunState::None: break;
  }
  return eAnimalRunState::None;
}

}  // namespace game
