#pragma once
// Base of what a canvas draws. color is the element's own colour; stateTint is set by
// buttons (pressed, disabled) and multiplies it.
#include "engine/core/Math.h"
#include "engine/render/ColorTarget.h"
#include "engine/render/RenderContext.h"
#include "engine/scene/Component.h"

namespace engine {

class Graphic : public Component, public IColorTarget {
 public:
  Color color = Color::White();
  Color stateTint = Color::White();
  bool raycastTarget = true;

  virtual void DrawUi(RenderContext& ctx, const Affine2D& toScreen, const RectF& rect) = 0;
  Color GetColor() const override { return color; }
  void SetColor(Color c) override { color = c; }
  Color DrawColor() const { return color * stateTint; }
};

}  // namespace engine
