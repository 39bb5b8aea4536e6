#pragma once
// Text in the world (floating money amounts and the like): the layout's pixels are drawn
// at pixelsPerUnit per world unit, anchored by the style's alignment.
#include <string>

#include "engine/render/ColorTarget.h"
#include "engine/render/Renderer.h"
#include "engine/render/TextLayout.h"

namespace engine {

class TextRenderer : public Renderer, public IColorTarget {
 public:
  std::string text;
  TextStyle style;
  float pixelsPerUnit = 100;

  void Draw(RenderContext& ctx) override;
  Color GetColor() const override { return style.color; }
  void SetColor(Color c) override { style.color = c; }
  const TextLayout& Layout() const { return layout_; }

 private:
  TextLayout layout_;
  TextStyle layoutStyle_;
};

// Draws a laid-out text whose top-left corner is at the origin of toScreen's space,
// in layout units (y down), tinted by tint.
void DrawTextLayout(RenderContext& ctx, const TextLayout& layout, const Affine2D& toScreen, Color tint);

}  // namespace engine
