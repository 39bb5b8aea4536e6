/*
 * While enabled, this is registered with the current render system as an overlay and draws the
 * target's sprite itself, through the main camera's world-to-screen matrix.
 */
#include "engine/render/OverlaySprite.h"

#include "engine/render/Camera.h"
#include "engine/render/RenderContext.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/SceneObject.h"

namespace engine {

void OverlaySprite::OnEnable() {
  if (target) target->SetEnabled(false);
  if (RenderSystem* rs = RenderSystem::Current()) rs->AddOverlay(*this);
}

void OverlaySprite::OnDisable() {
  if (RenderSystem* rs = RenderSystem::Current()) rs->RemoveOverlay(*this);
}

void OverlaySprite::DrawOverlay(RenderContext& ctx) {
  // The target's own enabled flag is not tested, since OnEnable turned it off; its object's active
  // state, sprite and alpha decide instead.
  if (!target || !target->Object().ActiveInHierarchy() || !target->sprite || target->color.a <= 0) return;
  const Camera* cam = Camera::Main();
  const RenderSystem* rs = RenderSystem::Current();
  if (!cam || !rs) return;
  const Affine2D toScreen = cam->WorldToScreenMatrix(rs->ScreenSize()) * target->Object().WorldMatrix();
  ctx.SpriteQuad(*target->sprite, toScreen, target->color, target->flipX, target->flipY);
}

}  // namespace engine
