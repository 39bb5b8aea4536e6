/*
 * Turns a cairo image surface into an eight-bit RGBA PNG. It first copies the pixels into a
 * tightly packed buffer, undoing the premultiplied alpha on the way, then opens the output file
 * and hands libpng one row at a time. A failure returns false with the path in the error text.
 */
#include "PngWriter.h"

#include <png.h>

#include <cstdio>
#include <vector>

namespace assetgen {

bool WriteStoredPng(cairo_surface_t* surface, const std::string& path, std::string& error) {
  cairo_surface_flush(surface);
  const int w = cairo_image_surface_get_width(surface), h = cairo_image_surface_get_height(surface);
  const int stride = cairo_image_surface_get_stride(surface);
  const unsigned char* data = cairo_image_surface_get_data(surface);
  // Cairo keeps premultiplied native-endian ARGB; PNG wants straight RGBA.
  std::vector<unsigned char> rgba(size_t(w) * size_t(h) * 4);
  for (int y = 0; y < h; ++y) {
    // Rows are found by stride, since cairo may pad them beyond w * 4 bytes.
    const auto* row = reinterpret_cast<const uint32_t*>(data + size_t(y) * size_t(stride));
    for (int x = 0; x < w; ++x) {
      const uint32_t p = row[x];
      const unsigned a = p >> 24;
      unsigned char* out = &rgba[(size_t(y) * size_t(w) + size_t(x)) * 4];
      // Adding a / 2 rounds to nearest: c 64 at a 128 gives (16320 + 64) / 128 = 128. Zero alpha
      // skips the division.
      const auto straight = [a](unsigned c) { return a ? (unsigned char)((c * 255 + a / 2) / a) : 0; };
      out[0] = straight((p >> 16) & 255), out[1] = straight((p >> 8) & 255), out[2] = straight(p & 255);
      out[3] = (unsigned char)a;
    }
  }
  FILE* file = std::fopen(path.c_str(), "wb");
  if (!file) return error = "cannot write " + path, false;
  png_structp png = png_create_write_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, nullptr);
  png_infop info = png ? png_create_info_struct(png) : nullptr;
  // libpng reports errors by jumping back here, so its failures share this cleanup.
  if (!png || !info || setjmp(png_jmpbuf(png))) {
    png_destroy_write_struct(&png, &info);
    std::fclose(file);
    return error = "cannot encode " + path, false;
  }
  png_init_io(png, file);
  png_set_compression_level(png, 0);
  png_set_filter(png, 0, PNG_FILTER_NONE);
  png_set_IHDR(png, info, png_uint_32(w), png_uint_32(h), 8, PNG_COLOR_TYPE_RGBA, PNG_INTERLACE_NONE,
               PNG_COMPRESSION_TYPE_DEFAULT, PNG_FILTER_TYPE_DEFAULT);
  png_write_info(png, info);
  for (int y = 0; y < h; ++y) png_write_row(png, &rgba[size_t(y) * size_t(w) * 4]);
  png_write_end(png, nullptr);
  png_destroy_write_struct(&png, &info);
  // Closing flushes buffered bytes, so a full disk may show only here.
  return std::fclose(file) == 0 || (error = "cannot write " + path, false);
}

}  // namespace assetgen
