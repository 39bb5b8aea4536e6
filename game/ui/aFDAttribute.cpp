/*
 * Fixed scene positions, one per single decoration; a value made of several bits matches no case
 * and falls through to the origin.
 */
#include "game/ui/aFDAttribute.h"

namespace game {

engine::Vec2 aFDAttribute::GetPostion(eFeatureDeco deco) {
  switch (deco) {
    case BirdHome: return {-4.43f, 7.85f};
    case Waterfall: return {3.05f, 8.11f};
    case Shed: return {4.4f, 4.2f};
    case Rafflesia: return {4.4f, -7.0f};
    case Forest: return {-2.75f, -7.1f};
    case FeatureDecoNone:
    case TrackLand:
    case Fence: return {0, 0};
  }
  return {0, 0};
}

}  // namespace game
