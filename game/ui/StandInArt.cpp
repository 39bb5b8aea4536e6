/*
 * Computes small sprites pixel by pixel and uploads them as textures. Apart from the disc, which
 * writes its pixels directly, a picture is a stack of shapes: each gives a signed distance in
 * pixels, and Blend turns it into coverage and lays the colour over what the pixel already holds.
 * The order of the Blend calls is therefore the order of the layers, the last on top. Nothing is
 * cached, so each call makes a new texture, and a current render system has to exist.
 */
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
      // Distances are measured from the pixel's centre, hence the half: at size 64 the columns 31
      // and 32 both lie 0.5 from the middle, which keeps the disc symmetric.
      const float d = std::hypot(float(x) + 0.5f - r, float(y) + 0.5f - r);
      // With a ringWidth of 0 the ring colour is chosen only beyond the radius, where the alpha
      // below is 0, so just the fill shows.
      const engine::Color c = d > r - ringWidth ? ring : fill;
      uint8_t* p = img.At(x, y);
      p[0] = uint8_t(c.r * 255), p[1] = uint8_t(c.g * 255), p[2] = uint8_t(c.b * 255);
      // Alpha falls from 1 to 0 across the outermost pixel: with r = 32, a distance of 31.25 gives
      // 0.75.
      p[3] = uint8_t(std::clamp(r - d, 0.0f, 1.0f) * c.a * 255);
    }
  auto s = std::make_shared<engine::Sprite>();
  s->texture = engine::RenderSystem::Current()->Backend().CreateTexture(img);
  s->rect = {0, 0, float(size), float(size)};
  for (float& b : s->border) b = border;
  return s;
}

}  // namespace game

namespace game {
namespace {

// Paints a soft-edged shape given by a signed distance (negative inside) in pixels.
void Blend(uint8_t* p, engine::Color c, float distance) {
  // The edge is one pixel wide and centred on the outline: a distance of -0.5 covers fully, 0
  // covers half and 0.5 not at all.
  const float a = std::clamp(0.5f - distance, 0.0f, 1.0f) * c.a;
  // This also keeps the division in mix valid, because `out` is at least `a`.
  if (a <= 0) return;
  const float under = p[3] / 255.0f;
  // Colours are stored without being multiplied by alpha, so mix divides by the joint alpha. Half
  // cover over a pixel of alpha 0.5 gives 0.75, of which the new colour has two thirds and the old
  // one third.
  const float out = a + under * (1 - a);
  auto mix = [&](int i, float v) {
    p[i] = uint8_t(std::clamp((v * a + p[i] / 255.0f * under * (1 - a)) / out, 0.0f, 1.0f) * 255);
  };
  mix(0, c.r), mix(1, c.g), mix(2, c.b);
  p[3] = uint8_t(out * 255);
}

// An approximation that is exact for circles only. With radii 40 and 20, a point 44 out along x
// gives (1.1 - 1) * 20 = 2 where the true distance is 4, so edges get softer towards the long
// ends. Neither radius may be 0.
float Ellipse(float x, float y, float cx, float cy, float rx, float ry) {
  const float nx = (x - cx) / rx, ny = (y - cy) / ry;
  return (std::sqrt(nx * nx + ny * ny) - 1) * std::min(rx, ry);
}

std::shared_ptr<engine::Sprite> ToSprite(const engine::PixelImage& img, int size) {
  auto s = std::make_shared<engine::Sprite>();
  s->texture = engine::RenderSystem::Current()->Backend().CreateTexture(img);
  s->rect = {0, 0, float(size), float(size)};
  return s;
}

}  // namespace

std::shared_ptr<engine::Sprite> StandInBird(int size, engine::Color body) {
  engine::PixelImage img(size, size);
  const float s = float(size);
  const engine::Color ink = engine::Color::Rgba8(40, 36, 48);
  // Two fifths of the body colour plus three fifths white: a channel of 0.5 becomes 0.8.
  const engine::Color belly{std::min(1.0f, body.r * 0.4f + 0.6f), std::min(1.0f, body.g * 0.4f + 0.6f),
                            std::min(1.0f, body.b * 0.4f + 0.6f), 1};
  const engine::Color dark{body.r * 0.6f, body.g * 0.6f, body.b * 0.6f, 1};
  for (int y = 0; y < size; ++y)
    for (int x = 0; x < size; ++x) {
      const float fx = float(x) + 0.5f, fy = float(y) + 0.5f;
      uint8_t* p = img.At(x, y);
      // The dark ellipse is larger than the body and sits a little lower, so it shows as an
      // outline that is heavier below. At 100 pixels it spans rows 12 to 96 and the body 14 to 90:
      // 2 pixels at the top, 6 at the bottom.
      Blend(p, dark, Ellipse(fx, fy, s * 0.5f, s * 0.54f, s * 0.44f, s * 0.42f));
      Blend(p, body, Ellipse(fx, fy, s * 0.5f, s * 0.52f, s * 0.4f, s * 0.38f));
      Blend(p, belly, Ellipse(fx, fy, s * 0.5f, s * 0.66f, s * 0.24f, s * 0.2f));
      Blend(p, engine::Color::White(), Ellipse(fx, fy, s * 0.38f, s * 0.4f, s * 0.09f, s * 0.1f));
      Blend(p, engine::Color::White(), Ellipse(fx, fy, s * 0.62f, s * 0.4f, s * 0.09f, s * 0.1f));
      Blend(p, ink, Ellipse(fx, fy, s * 0.39f, s * 0.41f, s * 0.045f, s * 0.055f));
      Blend(p, ink, Ellipse(fx, fy, s * 0.61f, s * 0.41f, s * 0.045f, s * 0.055f));
      // The beak: a small triangle below the eyes.
      const float bx = std::abs(fx - s * 0.5f), by = fy - s * 0.47f;
      // The larger of the two distances keeps only what lies inside both the slanted sides and the
      // top and bottom limits. At 100 pixels the half width shrinks from 8 at the top to 0.8
      // twelve pixels lower.
      const float beak = std::max(bx - (s * 0.08f - by * 0.6f), std::max(-by, by - s * 0.12f));
      Blend(p, engine::Color::Rgba8(255, 170, 40), beak);
    }
  return ToSprite(img, size);
}

std::shared_ptr<engine::Sprite> StandInBox(int size, engine::Color paper, engine::Color ribbon) {
  engine::PixelImage img(size, size);
  const float s = float(size);
  const engine::Color rim{paper.r * 0.7f, paper.g * 0.7f, paper.b * 0.7f, 1};
  for (int y = 0; y < size; ++y)
    for (int x = 0; x < size; ++x) {
      const float fx = float(x) + 0.5f, fy = float(y) + 0.5f;
      uint8_t* p = img.At(x, y);
      // Signed distance to a rectangle: the side the point is furthest beyond decides, and inside
      // all four values are negative.
      const auto rect = [&](float x0, float y0, float x1, float y1) {
        return std::max(std::max(x0 - fx, fx - x1), std::max(y0 - fy, fy - y1));
      };
      // Each rim rectangle is covered by a smaller paper one, which leaves a frame of 4 pixels at
      // size 100. The lid comes after the body because it overlaps its top, and the ribbon crosses
      // both.
      Blend(p, rim, rect(s * 0.12f, s * 0.22f, s * 0.88f, s * 0.9f));
      Blend(p, paper, rect(s * 0.16f, s * 0.26f, s * 0.84f, s * 0.86f));
      Blend(p, rim, rect(s * 0.08f, s * 0.14f, s * 0.92f, s * 0.34f));
      Blend(p, paper, rect(s * 0.12f, s * 0.18f, s * 0.88f, s * 0.3f));
      Blend(p, ribbon, rect(s * 0.44f, s * 0.14f, s * 0.56f, s * 0.9f));
      Blend(p, ribbon, Ellipse(fx, fy, s * 0.4f, s * 0.12f, s * 0.1f, s * 0.06f));
      Blend(p, ribbon, Ellipse(fx, fy, s * 0.6f, s * 0.12f, s * 0.1f, s * 0.06f));
    }
  return ToSprite(img, size);
}

}  // namespace game

namespace game {

std::shared_ptr<engine::Sprite> StandInBucket(int size) {
  engine::PixelImage img(size, size);
  const float s = float(size);
  const engine::Color rim = engine::Color::Rgba8(150, 96, 30), pail = engine::Color::Rgba8(236, 178, 60),
                      coin = engine::Color::Rgba8(255, 232, 110);
  for (int y = 0; y < size; ++y)
    for (int x = 0; x < size; ++x) {
      const float fx = float(x) + 0.5f, fy = float(y) + 0.5f;
      uint8_t* p = img.At(x, y);
      // A pail narrowing to the bottom.
      const float t = std::clamp((fy - s * 0.25f) / (s * 0.65f), 0.0f, 1.0f);
      // The half width goes from 42 pixels at the top edge to 32 at the bottom for a size of 100.
      const float half = s * (0.42f - 0.1f * t);
      const float body = std::max(std::abs(fx - s * 0.5f) - half, std::max(s * 0.25f - fy, fy - s * 0.9f));
      // Taking 1 from the distance grows the shape by a pixel, and adding 3% of the size shrinks
      // the pail, so the rim colour stays visible around it.
      Blend(p, rim, body - 1);
      Blend(p, pail, body + s * 0.03f);
      Blend(p, rim, Ellipse(fx, fy, s * 0.5f, s * 0.26f, s * 0.44f, s * 0.08f));
      Blend(p, engine::Color::Rgba8(110, 70, 25), Ellipse(fx, fy, s * 0.5f, s * 0.26f, s * 0.38f, s * 0.05f));
      Blend(p, rim, Ellipse(fx, fy, s * 0.5f, s * 0.58f, s * 0.17f, s * 0.17f));
      Blend(p, coin, Ellipse(fx, fy, s * 0.5f, s * 0.58f, s * 0.14f, s * 0.14f));
    }
  return ToSprite(img, size);
}

}  // namespace game

namespace game {

std::shared_ptr<engine::Sprite> StandInFinger(int size) {
  engine::PixelImage img(size, size);
  const float s = float(size);
  const engine::Color skin = engine::Color::Rgba8(255, 224, 189), ink = engine::Color::Rgba8(60, 50, 60);
  // The index finger runs from its tip near the top-left corner down to the fist at the
  // lower right (pixel rows grow downwards).
  const float tipX = s * 0.16f, tipY = s * 0.12f, baseX = s * 0.58f, baseY = s * 0.55f;
  const float lx = baseX - tipX, ly = baseY - tipY, length = std::hypot(lx, ly);
  for (int y = 0; y < size; ++y)
    for (int x = 0; x < size; ++x) {
      const float fx = float(x) + 0.5f, fy = float(y) + 0.5f;
      uint8_t* p = img.At(x, y);
      // The nearest point on the line from tip to base, as a fraction of its length. The clamp
      // makes pixels beyond an end measure to that end, which rounds the fingertip.
      const float t = std::clamp(((fx - tipX) * lx + (fy - tipY) * ly) / (length * length), 0.0f, 1.0f);
      const float finger = std::hypot(fx - (tipX + lx * t), fy - (tipY + ly * t)) - s * 0.075f;
      const float fist = Ellipse(fx, fy, s * 0.68f, s * 0.68f, s * 0.24f, s * 0.2f);
      // The smaller distance joins both shapes into one, so the outline runs round the whole hand
      // with no line between finger and fist.
      const float hand = std::min(finger, fist);
      Blend(p, ink, hand - 3);
      Blend(p, skin, hand + 1);
    }
  auto sprite = ToSprite(img, size);
  // The object's position is the hand; the fingertip points up and to the left of it.
  sprite->pivot = {0.72f, 0.3f};
  return sprite;
}

}  // namespace game
