#pragma once
// The generated pictures of the scene and the HUD (the props atlas), each with the
// stand-in drawn in code that shows when the picture is missing (logged once).
#include <functional>
#include <memory>

#include "engine/render/Sprite.h"

namespace game {

std::shared_ptr<const engine::Sprite> Prop(const char* name,
                                           const std::function<std::shared_ptr<const engine::Sprite>()>& standIn);

}  // namespace game
