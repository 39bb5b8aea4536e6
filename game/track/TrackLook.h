#pragma once
// The loop drawn as a ribbon of the track's shape: a stand-in for the track's art until
// the asset generator supplies it.
#include "engine/render/Renderer.h"
#include "game/track/TrackPlanner.h"

namespace game {

class TrackLook : public engine::Renderer {
 public:
  float width = 1.1f;
  engine::Color color = engine::Color::Rgba8(214, 170, 110);
  engine::Color edge = engine::Color::Rgba8(255, 255, 255, 200);

  void Draw(engine::RenderContext& ctx) override;

 private:
  void Ribbon(engine::RenderContext& ctx, float halfWidth, engine::Color c);
};

}  // namespace game
