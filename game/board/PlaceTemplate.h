#pragma once
#include <memory>

#include "engine/scene/SceneObject.h"

namespace game {

// The "Place" template: a slot with its three looks, its hit area and its level badge.
// Its pictures are stand-ins drawn in code until the asset generator supplies them.
std::unique_ptr<engine::SceneObject> BuildPlaceTemplate();

}  // namespace game
