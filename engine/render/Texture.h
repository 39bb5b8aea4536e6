#pragma once
// A picture the render backend can draw. The backend owns what lies behind it.
#include <cstdint>

namespace engine {

class Texture {
 public:
  Texture(int width, int height) : width_(width), height_(height) {}
  virtual ~Texture() = default;
  Texture(const Texture&) = delete;
  Texture& operator=(const Texture&) = delete;
  int Width() const { return width_; }
  int Height() const { return height_; }

 private:
  int width_;
  int height_;
};

}  // namespace engine
