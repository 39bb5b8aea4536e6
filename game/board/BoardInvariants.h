#pragma once
// What must hold on the board between any two frames, whatever the player did: each
// place and what stands on it agree, runners and their ghosts come in pairs, the runner
// count is the runners, money is never negative, and every state machine reports the
// state it is in. The Debug build checks it at the end of every frame of the game scene
// (BoardCheck); a unit test can break one piece and ask which invariant it broke.
#include <optional>
#include <string>

namespace game {

class BigFloat;
class BirdCloner;
class BirdFlyGroup;
class Place;
class PlaceGroup;

class BoardInvariants {
 public:
  struct Parts {
    const PlaceGroup* board = nullptr;
    const BirdFlyGroup* track = nullptr;
    const BirdCloner* cloner = nullptr;
    const BigFloat* money = nullptr;
  };

  // The first broken invariant, as one line naming it and the place or runner; none when
  // all hold. Allocates nothing unless something is broken.
  static std::optional<std::string> FirstBroken(const Parts& parts);

 private:
  static std::optional<std::string> CheckPlace(const Place& place, size_t index);
  static std::optional<std::string> CheckGhost(const Place& place, const BirdFlyGroup* track);
  static std::optional<std::string> CheckRunners(const PlaceGroup& board, const BirdFlyGroup& track);
};

}  // namespace game
