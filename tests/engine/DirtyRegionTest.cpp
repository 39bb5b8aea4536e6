#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "../support/BackendDrawing.h"
#include "engine/render/DamageRegion.h"
#include "engine/render/PixelImage.h"
#include "engine/render/SdlRenderBackend.h"

// The SDL backend draws again only the parts of a frame that changed since the last one.
// A run of frames is drawn by one backend that keeps its target from frame to frame and,
// for each frame, by a new backend that draws it whole: the pixels must be the same after
// every frame, and the kept one must have drawn only a part when little changed.
namespace {

using testing_support::Pixels;
using testing_support::Quad;

constexpr int kW = 80, kH = 64;

engine::PixelImage Picture(uint8_t tint) {
  engine::PixelImage img(8, 8);
  for (int y = 0; y < 8; ++y)
    for (int x = 0; x < 8; ++x) {
      uint8_t* p = img.At(x, y);
      p[0] = uint8_t(x * 30 + tint), p[1] = uint8_t(y * 30), p[2] = tint, p[3] = (x + y) % 2 ? 255 : 100;
    }
  return img;
}

struct Frame {
  float bird = 10;            // a thing that moves over the field
  float other = 50;           // a second one, far from the first
  bool otherPicture = false;  // the second drawn from another picture
  float ghostAlpha = 0.5f;    // a translucent group through the layer
  float ghostX = 30;
  bool clipped = true;  // a clipped panel
  bool extra = false;   // a draw more
  engine::Color clear{0.2f, 0.5f, 0.3f, 1};
};

struct Pictures {
  std::shared_ptr<engine::Texture> field, bird, other;
  explicit Pictures(engine::IRenderBackend& b)
      : field(b.CreateTexture(Picture(40))),
        bird(b.CreateTexture(Picture(200))),
        other(b.CreateTexture(Picture(120))) {}
};

void Draw(engine::IRenderBackend& b, const Pictures& p, const Frame& f) {
  b.BeginFrame(f.clear);
  Quad(b, p.field.get(), 0, 0, 64, {1, 1, 1, 1});
  Quad(b, p.field.get(), 40, 30, 40, {1, 1, 1, 0.8f});
  Quad(b, p.bird.get(), f.bird, 12, 10.5f, {1, 1, 1, 1});
  Quad(b, f.otherPicture ? p.bird.get() : p.other.get(), f.other, 44, 9, {1, 0.9f, 0.8f, 0.9f});
  b.BeginLayer();
  Quad(b, p.bird.get(), f.ghostX, 20, 16, {1, 1, 1, 1});
  Quad(b, p.other.get(), f.ghostX + 6, 26, 16, {1, 1, 1, 1});
  b.EndLayer(f.ghostAlpha);
  if (f.clipped) {
    const engine::RectF clip{4.5f, 50, 30, 9.5f};
    b.SetClip(&clip);
    Quad(b, p.other.get(), 0, 46, 24, {1, 1, 1, 1});
    b.SetClip(nullptr);
  }
  if (f.extra) Quad(b, nullptr, 60, 2, 12, {0.9f, 0.1f, 0.1f, 0.6f});
  b.EndFrame();
}

TEST(DirtyRegionTest, FramesDrawnInPartsLookAsIfEachWereDrawnWhole) {
  auto kept = engine::SdlRenderBackend::CreateOffscreen({kW, kH});
  ASSERT_TRUE(kept);
  const Pictures keptPictures(*kept);
  const long whole = long(kW) * kH;
  struct Case {
    const char* what;
    Frame frame;
    bool inParts;  // the kept backend drew less than the whole frame
  };
  const Case frames[] = {
      {"the first frame", {}, false},
      {"nothing changed: nothing drawn", {}, true},
      {"the bird moved a pixel and a bit", {.bird = 11.25f}, true},
      {"both moved", {.bird = 13, .other = 48.5f}, true},
      {"the second drawn from another picture", {.bird = 13, .other = 48.5f, .otherPicture = true}, true},
      {"the group inside the layer moved", {.bird = 13, .other = 48.5f, .ghostX = 33}, true},
      {"the layer's alpha changed", {.bird = 13, .other = 48.5f, .ghostAlpha = 0.7f, .ghostX = 33}, false},
      {"the bird moved again", {.bird = 3, .other = 48.5f, .ghostAlpha = 0.7f, .ghostX = 33}, true},
      {"a draw more", {.bird = 3, .ghostAlpha = 0.7f, .extra = true}, false},
      {"no clipped panel", {.bird = 3, .ghostAlpha = 0.7f, .clipped = false, .extra = true}, false},
      {"moved under where the panel was", {.bird = 5, .ghostAlpha = 0.7f, .clipped = false, .extra = true}, true},
      {"another clear colour", {.bird = 5, .clipped = false, .clear = {0.1f, 0.1f, 0.4f, 1}}, false},
      {"the bird left the frame", {.bird = -30, .clipped = false, .clear = {0.1f, 0.1f, 0.4f, 1}}, true},
  };
  for (const Case& c : frames) {
    SCOPED_TRACE(c.what);
    Draw(*kept, keptPictures, c.frame);
    auto fresh = engine::SdlRenderBackend::CreateOffscreen({kW, kH});
    const Pictures freshPictures(*fresh);
    Draw(*fresh, freshPictures, c.frame);
    EXPECT_EQ(Pixels(*kept).rgba, Pixels(*fresh).rgba);
    EXPECT_EQ(fresh->PixelsDrawnLastFrame(), whole);
    if (c.inParts)
      EXPECT_LT(kept->PixelsDrawnLastFrame(), whole / 2);
    else
      EXPECT_EQ(kept->PixelsDrawnLastFrame(), whole);
  }
}

TEST(DirtyRegionTest, TheRegionJoinsWhatOverlapsAndStaysAFewRectangles) {
  engine::DamageRegion region;
  region.Reset({100, 80});
  region.Add({10, 10, 20, 20});
  region.Add({15, 15, 30, 25});  // over the first: one rectangle
  region.Add({-5, 70, 8, 90});   // clipped to the frame
  region.Add({50, 50, 50, 60});  // empty
  ASSERT_EQ(region.Size(), 2u);
  EXPECT_EQ(*region.begin(), (engine::PixelRect{10, 10, 30, 25}));
  EXPECT_EQ(*(region.begin() + 1), (engine::PixelRect{0, 70, 8, 80}));
  // Many small changes are joined pairwise, the closest first; nothing is lost.
  region.Reset({1000, 1000});
  for (int i = 0; i < 40; ++i) region.Add({i * 24, i * 24, i * 24 + 4, i * 24 + 4});
  EXPECT_LE(region.Size(), engine::DamageRegion::kMaxRects);
  for (int i = 0; i < 40; ++i) {
    const engine::PixelRect r{i * 24, i * 24, i * 24 + 4, i * 24 + 4};
    bool covered = false;
    for (const engine::PixelRect& d : region) covered = covered || d.Within(r) == r;
    EXPECT_TRUE(covered) << i;
  }
  EXPECT_LT(region.Area(), 1000L * 1000 / 4);
}

}  // namespace
