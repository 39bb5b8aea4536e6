#pragma once
#include <memory>

#include "engine/render/Sprite.h"
#include "engine/ui/Graphic.h"

namespace engine {

// A picture filling its rectangle: stretched, 9-sliced by the sprite's borders, or filled
// from the left up to fillAmount (progress bars). Without a sprite, a plain colour.
class Image : public Graphic {
 public:
  enum class Type { Simple, Sliced, Filled };
  std::shared_ptr<const Sprite> sprite;
  Type type = Type::Simple;
  float fillAmount = 1;
  bool preserveAspect = false;

  void DrawUi(RenderContext& ctx, const Affine2D& toScreen, const RectF& rect) override;
};

}  // namespace engine
