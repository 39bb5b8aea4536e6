#pragma once
// The seven decoration milestones: the j-th decoration opens once the player has owned the
// stage's bird of level 4 j, and is the player's once claimed. The album draws them, the
// HUD's badge asks whether one waits, and the state dump lists them; none of them changes
// the save by asking.
#include <array>

#include "game/save/eFeatureDeco.h"

namespace game {

class BirdTable;

enum class eMilestoneState { Locked, Gift, Owned };

class FurnitureMilestones {
 public:
  using States = std::array<eMilestoneState, kFeatureDecoCount>;

  // "locked", "gift" or "owned".
  static const char* StateName(eMilestoneState state);
  // Milestone j (from 1) for the current stage's birds and the save's decorations.
  static eMilestoneState State(const BirdTable& birds, int j);
  static States All(const BirdTable& birds);
  // A milestone stands open with its gift unclaimed.
  static bool AnyGift(const BirdTable& birds);
};

}  // namespace game
