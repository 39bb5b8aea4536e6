#include "game/ui/StandInArt.h"

#include <algorithm>
#include <cmath>

#include "engine/render/RenderSystem.h"

namespace game {

std::shared_ptr<engine::Sprite> StandInDisc(int size, engine::Color fill, engine::Color ring, float ringWidth,
                                            float border) {
  engine::PixelImage img(size, size);
  const float r = float(size) * 0.5f;
  for (int y = 0; y < size; ++y)
    for (int x = 0; x < size; ++x) {
      const float d = std::hypot(float(x) + 0.5f - r, float(y) + 0.5f - r);
      const engine::Color c = d > r - ringWidth ? ring : fill;
      uint8_t* p = img.At(x, y);
      p[0] = uint8_t(c.r * 255), p[1] = uint8_t(c.g * 255), p[2] = uint8_t(c.b * 255);
      p[3] = uint8_t(std::clamp(r - d, 0.0f, 1.0f) * c.a * 255);
    }
  auto s = std::make_shared<engine::Sprite>();
  s->texture = engine::RenderSystem::Current()->Backend().CreateTexture(img);
  s->rect = {0, 0, float(size), float(size)};
  for (float& b : s->border) b = border;
  return s;
}

}  // namespace game
