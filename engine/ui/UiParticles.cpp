#include "engine/ui/UiParticles.h"

#include "engine/render/ParticleEmitter.h"
#include "engine/scene/SceneObject.h"

namespace engine {

void UiParticles::Awake() {
  emitter_ = Object().GetComponent<ParticleEmitter>();
  if (!emitter_) return;
  emitter_->localSpace = true;
  emitter_->drawInWorld = false;
}

// The particles are born at the element's pivot (the origin of its own space).
void UiParticles::DrawUi(RenderContext& ctx, const Affine2D& toScreen, const RectF&) {
  if (!emitter_ || !emitter_->IsActiveAndEnabled()) return;
  emitter_->DrawParticles(ctx, toScreen * Affine2D::Scale({pixelsPerUnit, pixelsPerUnit}), DrawColor());
}

}  // namespace engine
