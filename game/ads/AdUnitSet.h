#pragma once
// The ad identifiers of one platform. The game reads only the rewarded-video unit.
#include <string>

namespace game {

struct AdUnitSet {
  std::string AppID;
  std::string RewardedAdID;
};

}  // namespace game
