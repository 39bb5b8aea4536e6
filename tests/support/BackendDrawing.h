#pragma once
// Drawing straight through a render backend, for the tests of what a backend keeps between
// frames: a square quad of a picture (or a plain colour) and the frame's pixels.
#include <gtest/gtest.h>

#include "engine/render/PixelImage.h"
#include "engine/render/RenderBackend.h"

namespace testing_support {

inline void Quad(engine::IRenderBackend& b, const engine::Texture* t, float x, float y, float size, engine::Color c) {
  const engine::Vertex v[4] = {
      {{x, y + size}, c, {0, 1}}, {{x + size, y + size}, c, {1, 1}}, {{x + size, y}, c, {1, 0}}, {{x, y}, c, {0, 0}}};
  const int idx[6] = {0, 1, 2, 0, 2, 3};
  b.DrawTriangles(t, v, 4, idx, 6);
}

inline engine::PixelImage Pixels(engine::IRenderBackend& b) {
  engine::PixelImage out;
  EXPECT_TRUE(b.ReadPixels(out));
  return out;
}

}  // namespace testing_support
