#pragma once
// Draws the sprite renderer of its object above the UI canvases of lower order (a hint
// that points at a HUD button from the world): the renderer itself is left out of the
// world pass while this is enabled.
#include "engine/render/Renderer.h"
#include "engine/scene/Component.h"

namespace engine {

class SpriteRenderer;

class OverlaySprite : public Component, public IOverlay {
 public:
  SpriteRenderer* target = nullptr;
  int order = 100;

  int OverlayOrder() const override { return order; }
  void DrawOverlay(RenderContext& ctx) override;

 protected:
  void OnEnable() override;
  void OnDisable() override;
};

}  // namespace engine
