#pragma once
// Where each decoration stands in the scene (world units).
#include "engine/core/Math.h"
#include "game/save/PlayerData.h"

namespace game {

class aFDAttribute {
 public:
  // The decoration's position; (0, 0) for a value without one (None, or several bits).
  static engine::Vec2 GetPostion(eFeatureDeco deco);
};

}  // namespace game
