#pragma once
// The grass beyond the field picture. The picture covers a 16:9 screen (10.8 × 19.2
// units); a wider or taller screen shows the mown bands continued to its edges, so the
// picture has no visible border. Drawn behind the field, only where the screen is.
#include "engine/render/Renderer.h"

namespace game {

class FieldMargin : public engine::Renderer {
 public:
  // The field picture's bands (tools/assetgen's PaintField): 1.2 units each, the first
  // one below the picture's top edge light.
  static constexpr float BandHeight = 1.2f;
  static constexpr float FieldTop = 9.6f;
  engine::Color light = engine::Color::Rgba8(0x97, 0xD6, 0x76);
  engine::Color dark = engine::Color::Rgba8(0x8F, 0xD0, 0x6E);

  void Draw(engine::RenderContext& ctx) override;
};

}  // namespace game
