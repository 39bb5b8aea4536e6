#pragma once
// A picture the render backend can draw. The backend owns what lies behind it.
#include <cstdint>

namespace engine {

class IRenderBackend;

class Texture {
 public:
  Texture(int width, int height) : width_(width), height_(height) {}
  virtual ~Texture() = default;
  Texture(const Texture&) = delete;
  Texture& operator=(const Texture&) = delete;
  int Width() const { return width_; }
  int Height() const { return height_; }

  // What the backend draws for this texture: itself, or for a picture whose pixels are
  // read on first use (DeferredTexture) the texture made from them at the first call.
  const Texture& ForDrawing(IRenderBackend& backend) const { return deferred_ ? Resolve(backend) : *this; }

 protected:
  struct Deferred {};
  Texture(int width, int height, Deferred) : width_(width), height_(height), deferred_(true) {}
  virtual const Texture& Resolve(IRenderBackend&) const { return *this; }

 private:
  int width_;
  int height_;
  bool deferred_ = false;
};

}  // namespace engine
