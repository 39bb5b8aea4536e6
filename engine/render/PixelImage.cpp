/*
 * Turns picture bytes into RGBA pixels and writes such pixels out as PNG. DecodeImage tells the
 * raw format by its signature and copies its payload directly; other data goes through SDL_image
 * to a surface and from there through CopySurface. ReadPngSize looks at the header alone and
 * yields a size without pixels. CopySurface reports no text of its own, so its caller fetches
 * SDL's error.
 */
#include "engine/render/PixelImage.h"

#include <SDL.h>
#include <SDL_image.h>

#include <cstring>

#include "engine/render/RawPixelsFormat.h"

namespace engine {
namespace {

bool DecodeRaw(const uint8_t* data, size_t size, PixelImage& out, std::string& error) {
  uint32_t w = 0, h = 0;
  if (!rawpixels::ReadHeader(data, size, w, h, error)) return false;
  // The exact length keeps the copy below inside the data: a 2 x 3 picture must have 16 + 24 = 40
  // bytes.
  if (size != rawpixels::FileBytes(w, h))
    return error = "an RGBA picture of " + std::to_string(w) + " x " + std::to_string(h) + " pixels in " +
                   std::to_string(size) + " bytes, not " + std::to_string(rawpixels::FileBytes(w, h)),
           false;
  out.width = int(w);
  out.height = int(h);
  out.rgba.assign(data + rawpixels::kHeaderBytes, data + size);
  return true;
}

}  // namespace

bool DecodeImage(const void* data, size_t size, PixelImage& out, std::string& error) {
  if (rawpixels::HasSignature(data, size)) return DecodeRaw(static_cast<const uint8_t*>(data), size, out, error);
  SDL_RWops* rw = SDL_RWFromConstMem(data, static_cast<int>(size));
  // The 1 makes SDL_image close rw itself, on failure too, so there is nothing to release here.
  SDL_Surface* loaded = rw ? IMG_Load_RW(rw, 1) : nullptr;
  if (!loaded) {
    error = IMG_GetError();
    return false;
  }
  const bool ok = CopySurface(loaded, out);
  SDL_FreeSurface(loaded);
  if (!ok) error = SDL_GetError();
  return ok;
}

namespace {
// The first byte weighs most: 00 00 02 80 gives 2 * 256 + 128 = 640.
uint32_t BigEndian32(const uint8_t* p) {
  return uint32_t(p[0]) << 24 | uint32_t(p[1]) << 16 | uint32_t(p[2]) << 8 | uint32_t(p[3]);
}
}  // namespace

// A PNG opens with its 8-byte signature and then the IHDR chunk: its length (13), its
// name, the width and the height, big-endian.
bool ReadPngSize(const void* data, size_t size, PixelImage& out, std::string& error) {
  static constexpr uint8_t kSignature[8] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1a, '\n'};
  const auto* p = static_cast<const uint8_t*>(data);
  // The length is tested first, so that the compare and the header reads below stay within the
  // data.
  if (size < kPngHeaderBytes || std::memcmp(p, kSignature, 8) != 0) return error = "not a PNG picture", false;
  if (BigEndian32(p + 8) != 13 || std::memcmp(p + 12, "IHDR", 4) != 0) return error = "a PNG without its header", false;
  // PNG allows 2^31 - 1; no picture of this game comes near 2^14.
  constexpr uint32_t kLargest = 1u << 14;
  const uint32_t w = BigEndian32(p + 16), h = BigEndian32(p + 20);
  if (w == 0 || h == 0 || w > kLargest || h > kLargest)
    return error = "a PNG of " + std::to_string(w) + " x " + std::to_string(h) + " pixels", false;
  // Drops pixels left from an earlier use; Empty() is still false afterwards, since it looks only
  // at width and height.
  out = PixelImage();
  out.width = int(w);
  out.height = int(h);
  return true;
}

// One copy, row by row, into pixels that are not zero-filled first; a surface already in
// RGBA byte order (what a PNG with alpha decodes to) is not converted on the way.
bool CopySurface(void* surface, PixelImage& out) {
  auto* source = static_cast<SDL_Surface*>(surface);
  SDL_Surface* rgba = source->format->format == SDL_PIXELFORMAT_ABGR8888
                          ? source
                          : SDL_ConvertSurfaceFormat(source, SDL_PIXELFORMAT_ABGR8888, 0);
  if (!rgba) return false;
  const size_t row = size_t(rgba->w) * 4;
  out.width = rgba->w;
  out.height = rgba->h;
  out.rgba.clear();
  out.rgba.reserve(row * size_t(rgba->h));
  SDL_LockSurface(rgba);
  for (int y = 0; y < rgba->h; ++y) {
    // SDL may pad rows, so the source advances by pitch while only row bytes are copied.
    const auto* first = static_cast<const uint8_t*>(rgba->pixels) + size_t(y) * size_t(rgba->pitch);
    out.rgba.insert(out.rgba.end(), first, first + row);
  }
  SDL_UnlockSurface(rgba);
  // Only a converted copy is freed here; the surface passed in stays the caller's.
  if (rgba != source) SDL_FreeSurface(rgba);
  return true;
}

bool SavePng(const PixelImage& image, const std::string& path, std::string& error) {
  // The surface borrows the image's memory without copying it, so the image must outlive it;
  // freeing the surface leaves the pixels alone.
  SDL_Surface* s = SDL_CreateRGBSurfaceWithFormatFrom(const_cast<uint8_t*>(image.rgba.data()), image.width,
                                                      image.height, 32, image.width * 4, SDL_PIXELFORMAT_ABGR8888);
  if (!s) {
    error = SDL_GetError();
    return false;
  }
  const int rc = IMG_SavePNG(s, path.c_str());
  SDL_FreeSurface(s);
  if (rc != 0) {
    error = IMG_GetError();
    return false;
  }
  return true;
}

}  // namespace engine
