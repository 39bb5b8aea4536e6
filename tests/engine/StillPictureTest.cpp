#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "../support/BackendDrawing.h"
#include "engine/render/PixelImage.h"
#include "engine/render/SdlRenderBackend.h"

// The SDL backend copies the draws a frame begins with from a picture it kept when they
// repeat the last frame's; it makes the picture in a frame drawn whole, or when two frames
// in a row drawn in part repeat more than it holds. These frames are drawn by one backend that keeps its picture
// from frame to frame and, for each frame, by a new backend that has seen no frame
// before: their pixels must be the same in every frame, whatever changed.
namespace {

using testing_support::Pixels;
using testing_support::Quad;

constexpr int kSize = 64;

engine::PixelImage Checkers() {
  engine::PixelImage img(8, 8);
  for (int y = 0; y < 8; ++y)
    for (int x = 0; x < 8; ++x) {
      uint8_t* p = img.At(x, y);
      p[0] = uint8_t(x * 30), p[1] = uint8_t(y * 30), p[2] = 200, p[3] = (x + y) % 2 ? 255 : 90;
    }
  return img;
}

// What the frame draws: a field that stays, a thing that moves over it, a clipped panel
// whose picture may move inside its clip.
struct Frame {
  float moverX;
  engine::Color fieldTint;
  bool panel;
  float panelX = 0;
};

void Draw(engine::IRenderBackend& b, const engine::Texture& picture, const Frame& f) {
  b.BeginFrame({0.2f, 0.5f, 0.3f, 1});
  Quad(b, &picture, 0, 0, 40, {1, 1, 1, 1});
  Quad(b, nullptr, 20, 20, 40, f.fieldTint);
  Quad(b, &picture, 30, 5, 20, {1, 1, 1, 0.8f});
  Quad(b, nullptr, f.moverX, 30, 12, {0.9f, 0.1f, 0.1f, 0.7f});
  if (f.panel) {
    const engine::RectF clip{0, 44, 32, 10};
    b.SetClip(&clip);
    Quad(b, &picture, f.panelX, 40, 24, {1, 1, 1, 1});
    b.SetClip(nullptr);
  }
  b.EndFrame();
}

TEST(StillPictureTest, FramesThatBeginAlikeLookAsIfEachWereDrawnAfresh) {
  auto kept = engine::SdlRenderBackend::CreateOffscreen({kSize, kSize});
  ASSERT_TRUE(kept);
  const auto picture = kept->CreateTexture(Checkers());
  const engine::Color field{0.3f, 0.3f, 0.9f, 0.5f};
  const engine::Color otherField{0.9f, 0.9f, 0.2f, 0.5f};
  struct Case {
    Frame frame;
    size_t fromPicture;  // draws the kept backend took from its picture
  };
  const Case frames[] = {
      {{2, field, true}, 0},        // nothing to repeat yet
      {{9, field, true}, 0},        // three draws repeated, drawn in part: one such frame makes no picture
      {{16, field, true}, 3},       // and again: the picture is made and used
      {{16, field, false}, 4},      // drawn whole (a clip less): the four repeated made into it
      {{16, otherField, true}, 1},  // the second draw changed: one repeated, the picture dropped
                                    // and, the frame drawn whole (a clip more), made of that one
      {{16, otherField, true}, 1},  // nothing changed, nothing drawn: no picture made
      {{16, otherField, true}, 1},
      {{23, otherField, true}, 1},     // three repeated, drawn in part after a frame that drew
                                       // nothing: the picture of one is used
      {{30, otherField, true}, 3},     // and again: made anew
      {{30, otherField, true, 4}, 4},  // the mover stood still, the panel moved: four, up to the clip
      {{40, otherField, true, 4}, 3},  // fewer than the picture holds: dropped, and the three that
                                       // repeated through the last two frames made anew
      {{40, otherField, true, 4}, 3},
      {{40, field, true, 4}, 0},  // the second draw changed again: drawn as they come
  };
  for (size_t i = 0; i < std::size(frames); ++i) {
    SCOPED_TRACE(i);
    Draw(*kept, *picture, frames[i].frame);
    auto fresh = engine::SdlRenderBackend::CreateOffscreen({kSize, kSize});
    const auto freshPicture = fresh->CreateTexture(Checkers());
    Draw(*fresh, *freshPicture, frames[i].frame);
    EXPECT_EQ(kept->DrawsFromStillLastFrame(), frames[i].fromPicture);
    EXPECT_EQ(Pixels(*kept).rgba, Pixels(*fresh).rgba);
  }
}

// A texture made where a freed one was is another picture, though its address may be the
// same: the draw is not taken for a repeat.
TEST(StillPictureTest, ANewTextureIsNoRepeatOfAnOldOneAtTheSameAddress) {
  auto kept = engine::SdlRenderBackend::CreateOffscreen({kSize, kSize});
  ASSERT_TRUE(kept);
  engine::PixelImage red(2, 2), blue(2, 2);
  for (int k = 0; k < 4; ++k) {
    red.rgba[size_t(k) * 4] = 255, red.rgba[size_t(k) * 4 + 3] = 255;
    blue.rgba[size_t(k) * 4 + 2] = 255, blue.rgba[size_t(k) * 4 + 3] = 255;
  }
  auto texture = kept->CreateTexture(red);
  for (int frame = 0; frame < 3; ++frame) {
    kept->BeginFrame({0, 0, 0, 1});
    Quad(*kept, texture.get(), 0, 0, kSize, {1, 1, 1, 1});
    kept->EndFrame();
  }
  EXPECT_EQ(kept->DrawsFromStillLastFrame(), 1u);
  texture.reset();
  texture = kept->CreateTexture(blue);
  kept->BeginFrame({0, 0, 0, 1});
  Quad(*kept, texture.get(), 0, 0, kSize, {1, 1, 1, 1});
  kept->EndFrame();
  // Drawn whole, the new picture is the frame's backdrop: a picture of it made anew, which
  // the pixels tell from the old one.
  EXPECT_EQ(kept->DrawsFromStillLastFrame(), 1u);
  const engine::PixelImage out = Pixels(*kept);
  EXPECT_EQ(out.At(kSize / 2, kSize / 2)[2], 255);
  EXPECT_EQ(out.At(kSize / 2, kSize / 2)[0], 0);
}

// A frame drawn whole keeps the draws it begins with that each cover half of it or more,
// before they have repeated.
TEST(StillPictureTest, TheBackdropOfAFrameDrawnWholeIsKeptAtOnce) {
  auto kept = engine::SdlRenderBackend::CreateOffscreen({kSize, kSize});
  ASSERT_TRUE(kept);
  const auto picture = kept->CreateTexture(Checkers());
  struct Case {
    engine::Color sky;  // the second backdrop's tint
    float moverX;
    size_t fromPicture;
  };
  const engine::Color dusk{0.8f, 0.4f, 0.3f, 0.5f}, night{0.1f, 0.1f, 0.4f, 0.6f};
  const Case frames[] = {
      {dusk, 2, 2},   // drawn whole: both backdrops kept, the mover not
      {dusk, 9, 2},   // drawn in part over them
      {night, 9, 2},  // the second backdrop changed: dropped, drawn whole, kept anew
      {night, 16, 2},
  };
  // The fresh backend's frame begins with a clip of the whole frame, which changes no pixel
  // but leaves it no backdrop: it draws every frame as it comes.
  const auto draw = [&](engine::IRenderBackend& b, const engine::Texture& t, const Case& c, bool clipFirst) {
    b.BeginFrame({0, 0, 0, 1});
    const engine::RectF all{0, 0, kSize, kSize};
    if (clipFirst) b.SetClip(&all);
    Quad(b, &t, 0, 0, kSize, {1, 1, 1, 1});
    Quad(b, nullptr, -4, 8, kSize, c.sky);
    Quad(b, nullptr, c.moverX, 30, 12, {0.9f, 0.1f, 0.1f, 0.7f});
    b.EndFrame();
  };
  for (size_t i = 0; i < std::size(frames); ++i) {
    SCOPED_TRACE(i);
    draw(*kept, *picture, frames[i], false);
    auto fresh = engine::SdlRenderBackend::CreateOffscreen({kSize, kSize});
    const auto freshPicture = fresh->CreateTexture(Checkers());
    draw(*fresh, *freshPicture, frames[i], true);
    EXPECT_EQ(fresh->DrawsFromStillLastFrame(), 0u);
    EXPECT_EQ(kept->DrawsFromStillLastFrame(), frames[i].fromPicture);
    EXPECT_EQ(Pixels(*kept).rgba, Pixels(*fresh).rgba);
  }
}

}  // namespace
