#pragma once
// Pixels in memory: 8-bit RGBA, not premultiplied, rows top to bottom.
#include <cstdint>
#include <string>
#include <vector>

namespace engine {

struct PixelImage {
  int width = 0;
  int height = 0;
  std::vector<uint8_t> rgba;

  PixelImage() = default;
  PixelImage(int w, int h) : width(w), height(h), rgba(size_t(w) * size_t(h) * 4, 0) {}
  uint8_t* At(int x, int y) { return rgba.data() + (size_t(y) * size_t(width) + size_t(x)) * 4; }
  const uint8_t* At(int x, int y) const { return rgba.data() + (size_t(y) * size_t(width) + size_t(x)) * 4; }
  bool Empty() const { return width <= 0 || height <= 0; }
};

// PNG through SDL_image, or the game's own RGBA pictures (RawPixelsFormat.h). Decoding
// returns false (and fills error) for anything that is not a readable picture.
bool DecodeImage(const void* data, size_t size, PixelImage& out, std::string& error);
// The size of a PNG from its first kPngHeaderBytes bytes (signature and IHDR), for a
// backend that wants no pixels: out gets width and height and no pixels. False (and
// error) for anything that does not start as a PNG of a sensible size.
inline constexpr size_t kPngHeaderBytes = 33;
bool ReadPngSize(const void* data, size_t size, PixelImage& out, std::string& error);
bool SavePng(const PixelImage& image, const std::string& path, std::string& error);

// Copies any SDL surface (passed as void* so this header stays free of SDL) into RGBA
// pixels; false when SDL cannot convert it.
bool CopySurface(void* sdlSurface, PixelImage& out);

}  // namespace engine
