#pragma once
// A screen-space canvas: its reference resolution is scaled to the screen (match 0 fits
// the width, 1 the height, in between a blend of both); it draws its UI tree over the
// world in sortOrder and answers hit tests for input. A scroll list clips its children.
#include "engine/input/PointerEventData.h"
#include "engine/render/Renderer.h"
#include "engine/scene/Component.h"

namespace engine {

class RectTransform;

class Canvas : public Component, public IOverlay, public IUiRaycaster {
 public:
  Vec2 referenceResolution{1080, 1920};
  float matchWidthOrHeight = 0.5f;
  int sortOrder = 0;

  float ScaleFactor() const;
  RectF CanvasRect() const;  // centred on the origin, y up
  Affine2D CanvasToScreen() const;

  int OverlayOrder() const override { return sortOrder; }
  void DrawOverlay(RenderContext& ctx) override;
  int RaycastOrder() const override { return sortOrder; }
  SceneObject* RaycastUi(Vec2 screen) override;

 protected:
  void OnEnable() override;
  void OnDisable() override;

 private:
  void DrawChildren(RenderContext& ctx, SceneObject& o, const Affine2D& toScreen, const RectF& rect, const RectF* clip);
  SceneObject* Hit(SceneObject& o, const Affine2D& toScreen, const RectF& rect, Vec2 screen);
};

}  // namespace engine
