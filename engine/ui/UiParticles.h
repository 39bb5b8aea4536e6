#pragma once
// Draws the particle emitter on its object inside the canvas, over the UI drawn before
// it: a sparkle on a popup lies over the popup's panel, where the world pass (drawn under
// every canvas) would hide it. The emitter keeps its particles in its own space and leaves
// the world pass; its settings stay in world units, pixelsPerUnit canvas units each.
#include "engine/ui/Graphic.h"

namespace engine {

class ParticleEmitter;

class UiParticles : public Graphic {
 public:
  float pixelsPerUnit = 100;

  UiParticles() { raycastTarget = false; }
  void DrawUi(RenderContext& ctx, const Affine2D& toScreen, const RectF& rect) override;

 protected:
  void Awake() override;

 private:
  ParticleEmitter* emitter_ = nullptr;
};

}  // namespace engine
