#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "engine/render/PixelImage.h"
#include "engine/render/SdlRenderBackend.h"

// Large triangles drawn from far into a large picture: SDL's software renderer finds their
// texels in 32-bit integers that such a triangle overflows (a popup's panel, 824 × 217
// pixels from row 3034 of the 3330 rows of the props atlas, read far outside the picture
// and crashed). Each case draws its triangles from the far half of a long picture, whose
// two halves differ, and from a small picture of that half's colour alone: the frames must
// be the same, pixel for pixel (the same pixels covered, once each, in that colour).
namespace {

constexpr int kFrame = 640;
constexpr int kLong = 4096, kShort = 4;  // the picture's sides
constexpr uint8_t kFar[4] = {200, 60, 40, 160};
constexpr uint8_t kNear[4] = {20, 90, 220, 255};

// Tall (or, turned, wide): the half from row (column) kLong / 2 on in kFar, the rest in kNear.
engine::PixelImage LongPicture(bool wide) {
  engine::PixelImage img(wide ? kLong : kShort, wide ? kShort : kLong);
  for (int y = 0; y < img.height; ++y)
    for (int x = 0; x < img.width; ++x) {
      const bool far = (wide ? x : y) >= kLong / 2;
      std::copy(far ? kFar : kNear, (far ? kFar : kNear) + 4, img.At(x, y));
    }
  return img;
}

engine::PixelImage FarColourOnly() {
  engine::PixelImage img(kShort, kShort);
  for (size_t i = 0; i < size_t(kShort) * kShort; ++i) std::copy(kFar, kFar + 4, img.rgba.data() + i * 4);
  return img;
}

struct Case {
  const char* name;
  bool wide;                            // the picture is long across, not down
  std::vector<engine::Vertex> corners;  // positions and the far end's texture coordinates
  std::vector<int> indices;
};

// Corners on multiples of 64 pixels, so that every point the drawing may add lies on them.
std::vector<Case> Cases() {
  const engine::Color tint{0.9f, 1, 0.8f, 1};
  const auto at = [&](float x, float y, float u, float v) { return engine::Vertex{{x, y}, tint, {u, v}}; };
  return {
      {"an upright quad as the render context lays it out",
       false,
       {at(64, 576, 0, 0.999f), at(576, 576, 1, 0.999f), at(576, 64, 1, 0.8f), at(64, 64, 0, 0.8f)},
       {0, 1, 2, 0, 2, 3}},
      {"one triangle with a slanted side",
       false,
       {at(0, 0, 0, 0.8f), at(576, 0, 1, 0.85f), at(0, 576, 0.5f, 0.999f)},
       {0, 1, 2}},
      {"a quad from far across a wide picture",
       true,
       {at(64, 576, 0.8f, 0), at(576, 576, 0.999f, 0), at(576, 64, 0.999f, 1), at(64, 64, 0.8f, 1)},
       {0, 1, 2, 0, 2, 3}},
  };
}

engine::PixelImage Drawn(const engine::PixelImage& picture, const Case& c) {
  auto backend = engine::SdlRenderBackend::CreateOffscreen({kFrame, kFrame});
  EXPECT_NE(backend, nullptr);
  if (!backend) return {};
  const std::shared_ptr<engine::Texture> texture = backend->CreateTexture(picture);
  backend->BeginFrame({0.2f, 0.5f, 0.3f, 1});
  backend->DrawTriangles(texture.get(), c.corners.data(), int(c.corners.size()), c.indices.data(),
                         int(c.indices.size()));
  backend->EndFrame();
  engine::PixelImage out;
  EXPECT_TRUE(backend->ReadPixels(out));
  return out;
}

// Where the two frames first differ, if they do.
std::string FirstDifference(const engine::PixelImage& a, const engine::PixelImage& b) {
  if (a.width != b.width || a.height != b.height) return "the frames' sizes differ";
  long differing = 0;
  std::string first;
  for (int y = 0; y < a.height; ++y)
    for (int x = 0; x < a.width; ++x) {
      const uint8_t* p = a.At(x, y);
      const uint8_t* q = b.At(x, y);
      if (std::equal(p, p + 4, q)) continue;
      if (differing++ == 0)
        first = "at " + std::to_string(x) + "," + std::to_string(y) + ": " + std::to_string(p[0]) + " " +
                std::to_string(p[1]) + " " + std::to_string(p[2]) + " instead of " + std::to_string(q[0]) + " " +
                std::to_string(q[1]) + " " + std::to_string(q[2]);
    }
  return differing ? std::to_string(differing) + " pixels differ, first " + first : "";
}

TEST(TallPictureTest, LargeTrianglesFromFarIntoALongPictureShowThatPart) {
  for (const Case& c : Cases()) {
    const engine::PixelImage far = Drawn(LongPicture(c.wide), c);
    const engine::PixelImage alone = Drawn(FarColourOnly(), c);
    EXPECT_EQ(FirstDifference(far, alone), "") << c.name;
  }
}

}  // namespace
