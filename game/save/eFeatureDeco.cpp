/*
 * Maps single decoration flags to names and back; a value combining several flags matches no case
 * and gets the empty name.
 */
#include "game/save/eFeatureDeco.h"

namespace game {

const char* FeatureDecoName(eFeatureDeco deco) {
  switch (deco) {
    case FeatureDecoNone: return "None";
    case TrackLand: return "TrackLand";
    case BirdHome: return "BirdHome";
    case Waterfall: return "Waterfall";
    case Shed: return "Shed";
    case Rafflesia: return "Rafflesia";
    case Forest: return "Forest";
    case Fence: return "Fence";
  }
  return "";
}

std::optional<eFeatureDeco> FeatureDecoByName(std::string_view name) {
  // Only the listed decorations are compared, so "None", an empty text and unknown names all give
  // nullopt.
  for (eFeatureDeco deco : kFeatureDecos)
    if (name == FeatureDecoName(deco)) return deco;
  return std::nullopt;
}

}  // namespace game
