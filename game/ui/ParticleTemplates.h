#pragma once
// The particle effects of the particle bundle: smoke, the merge's sparkle, the sale, the
// lap's coins, the buy, stars; each goes back to the pool when it has played. The stars
// are a popup's: drawn on the popup canvas, twinkling until the popup gives them back.
#include "engine/Engine.h"
#include "engine/core/Math.h"

namespace engine {
class SceneObject;
}

namespace game {

void RegisterParticleTemplates(engine::Engine& engine);

// Takes the effect from the pool and plays it at a world position (fire and forget).
void PlayParticle(const char* name, engine::Vec3 position);
// Takes a popup's effect from the pool onto a canvas element and plays it at a screen
// point (fire and forget). As the element's last child it is drawn over everything the
// element holds: a sparkle at a button of a scrolling list stays in sight over the rows.
void PlayParticleOver(const char* name, engine::SceneObject& element, engine::Vec2 screen);

}  // namespace game
