/*
 * Keeps a frame's drawing as plain lists a test can read once the frame is over. BeginFrame
 * empties the draws and the layers, which belong together because a layer names its draws by
 * position; clips carry on across frames.
 */
#pragma once
// A render backend that remembers every draw call: which texture and which vertices.
#include <vector>

#include "engine/render/RenderBackend.h"

namespace testing_support {

class RecordingBackend final : public engine::IRenderBackend {
 public:
  struct Draw {
    // Borrowed, so it must outlive any look through it; vertices and indices are copied.
    const engine::Texture* texture;
    std::vector<engine::Vertex> vertices;
    int triangles;
    std::vector<int> indices;
  };
  std::shared_ptr<engine::Texture> CreateTexture(const engine::PixelImage& image) override {
    return std::make_shared<engine::Texture>(image.width, image.height);
  }
  bool WantsPixels() const override { return false; }
  engine::Vec2i OutputSize() const override { return {1080, 1920}; }
  void BeginFrame(engine::Color) override {
    draws.clear();
    layers.clear();
  }
  void DrawTriangles(const engine::Texture* t, const engine::Vertex* v, int n, const int* i, int indexCount) override {
    draws.push_back({t, std::vector<engine::Vertex>(v, v + n), indexCount / 3, std::vector<int>(i, i + indexCount)});
  }
  // A null rectangle is recorded as four times -1.
  void SetClip(const engine::RectF* r) override { clips.push_back(r ? *r : engine::RectF{-1, -1, -1, -1}); }
  // Which draws went into an offscreen layer, and the alpha it was blended with.
  struct Layer {
    // Half open: with three draws before the layer and two inside, 3 and 5.
    size_t firstDraw, endDraw;
    float alpha;
  };
  void BeginLayer() override { layers.push_back({draws.size(), draws.size(), 1}); }
  // Needs a BeginLayer earlier in the frame, as back() on an empty list is undefined.
  void EndLayer(float alpha) override { layers.back().endDraw = draws.size(), layers.back().alpha = alpha; }
  void EndFrame() override {}
  bool ReadPixels(engine::PixelImage&) override { return false; }

  std::vector<Draw> draws;
  std::vector<engine::RectF> clips;
  std::vector<Layer> layers;
};

}  // namespace testing_support
