#pragma once
// The orthographic camera: orthographicSize is half the visible height in world units.
// Screen coordinates are pixels from the top-left corner, y down.
#include "engine/core/Math.h"
#include "engine/scene/Component.h"

namespace engine {

class Camera : public Component {
 public:
  float orthographicSize = 9.6f;
  Color background{0.53f, 0.81f, 0.92f, 1};

  // The first enabled camera, or nullptr.
  static Camera* Main();

  Affine2D WorldToScreenMatrix(Vec2i screen) const;
  Vec2 WorldToScreen(Vec3 world, Vec2i screen) const;
  Vec3 ScreenToWorld(Vec2 screen, Vec2i screenSize) const;
  float PixelsPerUnit(Vec2i screen) const { return float(screen.y) / (2.0f * orthographicSize); }

 protected:
  void OnEnable() override;
  void OnDisable() override;
};

}  // namespace engine
