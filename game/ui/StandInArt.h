#pragma once
// Pictures drawn in code for objects whose art the asset generator has not drawn yet.
#include <memory>

#include "engine/core/Math.h"
#include "engine/render/Sprite.h"

namespace game {

// A disc of `size` pixels with a ring of ringWidth pixels, soft-edged.
std::shared_ptr<engine::Sprite> StandInDisc(int size, engine::Color fill, engine::Color ring, float ringWidth,
                                            float border = 0);

}  // namespace game
