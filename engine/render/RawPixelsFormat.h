#pragma once
// The layout of the game's own picture file (".rgba"), for the atlases read at every
// start: a 16-byte header, then the pixels exactly as the renderer's textures hold them
// (8-bit RGBA, straight alpha, rows top to bottom, no padding). Reading one is one copy
// from the file into the texture: nothing to inflate, no checksums, no conversion.
//
//   bytes 0-7    the signature 89 'R' 'G' 'B' 'A' 0D 0A 1A (a file mangled by a text-mode
//                copy or mistaken for text no longer matches, as with PNG's)
//   bytes 8-11   width in pixels, little-endian
//   bytes 12-15  height in pixels, little-endian
//   bytes 16-    width × height × 4 bytes
//
// Header-only and free of the engine's other headers: the content generator writes the
// files with it.
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <string>

namespace engine::rawpixels {

inline constexpr size_t kHeaderBytes = 16;
inline constexpr unsigned char kSignature[8] = {0x89, 'R', 'G', 'B', 'A', '\r', '\n', 0x1a};
// No picture of this game comes near it; a larger size is a damaged header.
inline constexpr uint32_t kLargestSide = 1u << 14;

inline bool HasSignature(const void* data, size_t size) {
  return size >= sizeof kSignature && std::memcmp(data, kSignature, sizeof kSignature) == 0;
}

inline void WriteHeader(unsigned char (&out)[kHeaderBytes], uint32_t width, uint32_t height) {
  std::memcpy(out, kSignature, sizeof kSignature);
  for (int i = 0; i < 4; ++i) {
    out[8 + i] = static_cast<unsigned char>(width >> (8 * i));
    out[12 + i] = static_cast<unsigned char>(height >> (8 * i));
  }
}

// Width and height from the first kHeaderBytes bytes; false (and why) for anything else.
inline bool ReadHeader(const void* data, size_t size, uint32_t& width, uint32_t& height, std::string& error) {
  const auto* p = static_cast<const unsigned char*>(data);
  if (size < kHeaderBytes || !HasSignature(p, size)) return error = "not an RGBA picture", false;
  width = height = 0;
  for (int i = 3; i >= 0; --i) {
    width = width << 8 | p[8 + i];
    height = height << 8 | p[12 + i];
  }
  if (width == 0 || height == 0 || width > kLargestSide || height > kLargestSide)
    return error = "an RGBA picture of " + std::to_string(width) + " x " + std::to_string(height) + " pixels", false;
  return true;
}

// The whole file's size for a picture of that size.
inline uint64_t FileBytes(uint32_t width, uint32_t height) { return kHeaderBytes + uint64_t(width) * height * 4; }

}  // namespace engine::rawpixels
