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

namespace game {

// A round bird seen from the front, `size` pixels: body in `body`, a pale belly, an eye
// and a beak. Until the generated bird pictures arrive every kind is drawn so, coloured
// by its level.
std::shared_ptr<engine::Sprite> StandInBird(int size, engine::Color body);
// A closed box with a ribbon, `size` pixels.
std::shared_ptr<engine::Sprite> StandInBox(int size, engine::Color paper, engine::Color ribbon);

}  // namespace game

namespace game {
// The sell bucket: a gold pail with a coin mark, `size` pixels.
std::shared_ptr<engine::Sprite> StandInBucket(int size);
}  // namespace game

namespace game {
// A pointing hand, `size` pixels: its pivot is the hand, the fingertip is up and to the
// left of it.
std::shared_ptr<engine::Sprite> StandInFinger(int size);
}  // namespace game
