/*
 * Holds a sprite, a colour and two flip flags for drawing, and lets code that knows only
 * IColorTarget read and replace the colour.
 */
#pragma once
#include <memory>

#include "engine/render/ColorTarget.h"
#include "engine/render/Renderer.h"

namespace engine {

class SpriteRenderer : public Renderer, public IColorTarget {
 public:
  std::shared_ptr<const Sprite> sprite;
  Color color = Color::White();
  bool flipX = false;
  bool flipY = false;

  void Draw(RenderContext& ctx) override;
  Color GetColor() const override { return color; }
  void SetColor(Color c) override { color = c; }
};

}  // namespace engine
