#pragma once
// A render backend that remembers every draw call: which texture and which vertices.
#include <vector>

#include "engine/render/RenderBackend.h"

namespace testing_support {

class RecordingBackend final : public engine::IRenderBackend {
 public:
  struct Draw {
    const engine::Texture* texture;
    std::vector<engine::Vertex> vertices;
    int triangles;
  };
  std::shared_ptr<engine::Texture> CreateTexture(const engine::PixelImage& image) override {
    return std::make_shared<engine::Texture>(image.width, image.height);
  }
  bool WantsPixels() const override { return false; }
  engine::Vec2i OutputSize() const override { return {1080, 1920}; }
  void BeginFrame(engine::Color) override { draws.clear(); }
  void DrawTriangles(const engine::Texture* t, const engine::Vertex* v, int n, const int*, int indexCount) override {
    draws.push_back({t, std::vector<engine::Vertex>(v, v + n), indexCount / 3});
  }
  void SetClip(const engine::RectF* r) override { clips.push_back(r ? *r : engine::RectF{-1, -1, -1, -1}); }
  void EndFrame() override {}
  bool ReadPixels(engine::PixelImage&) override { return false; }

  std::vector<Draw> draws;
  std::vector<engine::RectF> clips;
};

}  // namespace testing_support
