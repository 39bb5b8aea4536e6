#pragma once
// What the renderer needs from a graphics backend: textures, textured triangles with
// vertex colours in screen pixels, a clip rectangle, and reading the frame back.
#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>

#include "engine/core/Math.h"
#include "engine/render/PixelImage.h"
#include "engine/render/Texture.h"

namespace engine {

struct Vertex {
  Vec2 position;  // screen pixels, y down
  Color color;
  Vec2 uv;
};

class IRenderBackend {
 public:
  virtual ~IRenderBackend() = default;
  virtual std::shared_ptr<Texture> CreateTexture(const PixelImage& image) = 0;
  // A texture of that size whose RGBA pixels `write` puts straight into the backend's own
  // storage, rows `pitch` bytes apart: nothing in between to fill and copy. nullptr when
  // write returns false (it keeps why) or no texture can be made. This default goes
  // through a PixelImage.
  using PixelWriter = std::function<bool(uint8_t* pixels, size_t pitch)>;
  virtual std::shared_ptr<Texture> CreateTextureFilled(Vec2i size, const PixelWriter& write) {
    PixelImage image(size.x, size.y);
    return write(image.rgba.data(), size_t(size.x) * 4) ? CreateTexture(image) : nullptr;
  }
  // False for the null backend: text is measured but not rasterized, and pictures are
  // read for their size alone.
  virtual bool WantsPixels() const = 0;
  // False for a backend that shows and keeps nothing (the null backend): the render
  // system then builds no vertices at all and only counts what a frame would draw.
  virtual bool DrawsFrames() const { return true; }
  virtual Vec2i OutputSize() const = 0;
  virtual void BeginFrame(Color clear) = 0;
  virtual void DrawTriangles(const Texture* texture, const Vertex* vertices, int vertexCount, const int* indices,
                             int indexCount) = 0;
  // nullptr: no clipping. Screen pixels.
  virtual void SetClip(const RectF* rect) = 0;
  // The draws between BeginLayer and EndLayer go to an offscreen layer (clear, the size
  // of the frame) that EndLayer then blends onto the frame once, with the given alpha:
  // pictures that overlap inside the layer are translucent as one. Layers do not nest.
  virtual void BeginLayer() = 0;
  virtual void EndLayer(float alpha) = 0;
  virtual void EndFrame() = 0;
  virtual bool ReadPixels(PixelImage& out) = 0;
};

// Draws nothing; keeps texture sizes so layout and hit tests behave as with pictures.
class NullRenderBackend final : public IRenderBackend {
 public:
  explicit NullRenderBackend(Vec2i size) : size_(size) {}
  std::shared_ptr<Texture> CreateTexture(const PixelImage& image) override {
    return std::make_shared<Texture>(image.width, image.height);
  }
  bool WantsPixels() const override { return false; }
  bool DrawsFrames() const override { return false; }
  Vec2i OutputSize() const override { return size_; }
  void SetOutputSize(Vec2i size) { size_ = size; }
  void BeginFrame(Color) override {}
  void DrawTriangles(const Texture*, const Vertex*, int, const int*, int indexCount) override {
    trianglesDrawn_ += indexCount / 3;
  }
  void SetClip(const RectF*) override {}
  void BeginLayer() override { ++layersDrawn_; }
  void EndLayer(float) override {}
  void EndFrame() override {}
  bool ReadPixels(PixelImage&) override { return false; }
  long TrianglesDrawn() const { return trianglesDrawn_; }
  long LayersDrawn() const { return layersDrawn_; }

 private:
  Vec2i size_;
  long trianglesDrawn_ = 0;
  long layersDrawn_ = 0;
};

}  // namespace engine
