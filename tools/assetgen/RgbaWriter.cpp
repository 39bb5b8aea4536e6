/*
 * Writes a cairo image surface as a header followed by packed, straight RGBA rows. The pixels are
 * converted in memory before the file is opened, so the disk work is just two writes. The result
 * is true only if both writes and the close succeed; otherwise the error names the path.
 */
#include "RgbaWriter.h"

#include <cstdio>
#include <vector>

#include "engine/render/RawPixelsFormat.h"

namespace assetgen {

bool WriteRgba(cairo_surface_t* surface, const std::string& path, std::string& error) {
  cairo_surface_flush(surface);
  const int w = cairo_image_surface_get_width(surface), h = cairo_image_surface_get_height(surface);
  const int stride = cairo_image_surface_get_stride(surface);
  const unsigned char* data = cairo_image_surface_get_data(surface);
  // Cairo keeps premultiplied native-endian ARGB; the game's textures hold straight RGBA.
  std::vector<unsigned char> rgba(size_t(w) * size_t(h) * 4);
  for (int y = 0; y < h; ++y) {
    const auto* row = reinterpret_cast<const uint32_t*>(data + size_t(y) * size_t(stride));
    for (int x = 0; x < w; ++x) {
      const uint32_t p = row[x];
      const unsigned a = p >> 24;
      unsigned char* out = &rgba[(size_t(y) * size_t(w) + size_t(x)) * 4];
      // Rounds to nearest: c 50 at a 200 is 63.75 and becomes 64, where plain division would give
      // 63. Zero alpha gives black.
      const auto straight = [a](unsigned c) { return a ? (unsigned char)((c * 255 + a / 2) / a) : 0; };
      out[0] = straight((p >> 16) & 255), out[1] = straight((p >> 8) & 255), out[2] = straight(p & 255);
      out[3] = (unsigned char)a;
    }
  }
  unsigned char header[engine::rawpixels::kHeaderBytes];
  engine::rawpixels::WriteHeader(header, uint32_t(w), uint32_t(h));
  FILE* file = std::fopen(path.c_str(), "wb");
  if (!file) return error = "cannot write " + path, false;
  const bool written = std::fwrite(header, 1, sizeof header, file) == sizeof header &&
                       std::fwrite(rgba.data(), 1, rgba.size(), file) == rgba.size();
  // The close comes first in the condition, so the file is closed even after a short write.
  return (std::fclose(file) == 0 && written) || (error = "cannot write " + path, false);
}

}  // namespace assetgen
