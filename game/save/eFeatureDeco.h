#pragma once
// The decorations' flag set as the game names it: the seven decorations in their order of
// milestones, their names (which are also their templates' and icons' names), and which
// of a set's bits are decorations at all. A save may carry bits no decoration has (from a
// later version of the game): they are kept and written back, and every question about
// the decorations leaves them out.
#include <optional>
#include <string>
#include <string_view>

#include "game/save/PlayerData.h"

namespace game {

// Every decoration, in ascending value order: the j-th one opens with the bird of level 4 j.
inline constexpr eFeatureDeco kFeatureDecos[] = {TrackLand, BirdHome, Waterfall, Shed, Rafflesia, Forest, Fence};
inline constexpr int kFeatureDecoCount = 7;
inline constexpr int kAllFeatureDecos = TrackLand | BirdHome | Waterfall | Shed | Rafflesia | Forest | Fence;
// The bird level whose first owning opens the j-th decoration (j from 1).
inline constexpr int kFurnitureLevelStep = 4;

// "TrackLand" … "Fence"; "None" for FeatureDecoNone; "" for anything else.
const char* FeatureDecoName(eFeatureDeco deco);
// The decoration of that name (None has none).
std::optional<eFeatureDeco> FeatureDecoByName(std::string_view name);

}  // namespace game
