#pragma once
// A rectangle of a texture with a pivot, drawn at pixelsPerUnit pixels per world unit.
// border holds the 9-slice margins in pixels (left, bottom, right, top).
#include <memory>
#include <string>

#include "engine/core/Math.h"
#include "engine/render/Texture.h"

namespace engine {

struct Sprite {
  std::string name;
  std::shared_ptr<Texture> texture;
  RectF rect;  // pixels, from the texture's top-left corner
  Vec2 pivot{0.5f, 0.5f};
  float pixelsPerUnit = 100;
  float border[4] = {0, 0, 0, 0};

  Vec2 SizeInUnits() const { return {rect.w / pixelsPerUnit, rect.h / pixelsPerUnit}; }
  bool HasBorder() const { return border[0] > 0 || border[1] > 0 || border[2] > 0 || border[3] > 0; }
};

}  // namespace engine
