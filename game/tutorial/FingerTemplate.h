#pragma once
// The "FingerClick" template of the tutorial bundle: the guiding hand with its "Click"
// (tap hint) and "Drag" animations (stand-in look).
#include <memory>

#include "engine/scene/SceneObject.h"

namespace game {

std::unique_ptr<engine::SceneObject> BuildFingerTemplate();

}  // namespace game
