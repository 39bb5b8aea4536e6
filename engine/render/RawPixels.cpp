/*
 * Reads raw pictures from disk into memory the caller provides. Both public functions go through
 * OpenChecked, which leaves the file positioned at the first pixel, so ReadRawPixels simply reads
 * on from there. The File handle closes the file on every way out.
 */
#include "engine/render/RawPixels.h"

#include <cstdio>
#include <memory>

#include "engine/render/RawPixelsFormat.h"

namespace engine {
namespace {

struct FileCloser {
  void operator()(std::FILE* f) const { std::fclose(f); }
};
using File = std::unique_ptr<std::FILE, FileCloser>;

// Opens the file and checks its header and length against each other.
File OpenChecked(const std::filesystem::path& path, Vec2i& size, std::string& error) {
  File file(std::fopen(path.c_str(), "rb"));
  if (!file) return error = "no such asset", nullptr;
  // The pixels are read in one call into their final place: no stdio buffer in between.
  std::setvbuf(file.get(), nullptr, _IONBF, 0);
  unsigned char header[rawpixels::kHeaderBytes];
  // A file shorter than the header gives a smaller got, which ReadHeader rejects.
  const size_t got = std::fread(header, 1, sizeof header, file.get());
  uint32_t w = 0, h = 0;
  if (!rawpixels::ReadHeader(header, got, w, h, error)) return nullptr;
  std::error_code ec;
  const uintmax_t bytes = std::filesystem::file_size(path, ec);
  if (ec) return error = "cannot tell its length", nullptr;
  const uint64_t expected = rawpixels::FileBytes(w, h);
  if (bytes != expected)
    return error = "an RGBA picture of " + std::to_string(w) + " x " + std::to_string(h) + " pixels in " +
                   std::to_string(bytes) + " bytes, not " + std::to_string(expected),
           nullptr;
  // ReadHeader has limited both sides to 16384, so the casts lose nothing.
  size = {int(w), int(h)};
  return file;
}

}  // namespace

bool ReadRawPictureSize(const std::filesystem::path& file, Vec2i& size, std::string& error) {
  return OpenChecked(file, size, error) != nullptr;
}

bool ReadRawPixels(const std::filesystem::path& path, Vec2i size, uint8_t* out, size_t pitch, std::string& error) {
  Vec2i found;
  File file = OpenChecked(path, found, error);
  if (!file) return false;
  // out was sized for the caller's size; reading a picture of another size would overrun it or
  // misplace its rows.
  if (found != size)
    return error = "now " + std::to_string(found.x) + " x " + std::to_string(found.y) + " pixels, not " +
                   std::to_string(size.x) + " x " + std::to_string(size.y),
           false;
  const size_t row = size_t(size.x) * 4;
  const size_t rows = size_t(size.y);
  if (pitch == row) {
    if (std::fread(out, row, rows, file.get()) != rows) return error = "read error", false;
    return true;
  }
  // Padded rows are read singly: 250 pixels are 1000 bytes, and with a pitch of 1024 the last 24
  // bytes of each row stay untouched.
  for (size_t y = 0; y < rows; ++y)
    if (std::fread(out + y * pitch, 1, row, file.get()) != row) return error = "read error", false;
  return true;
}

}  // namespace engine
