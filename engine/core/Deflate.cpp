/*
 * Packs and unpacks zlib streams and computes their CRC-32. Deflate makes one call into a buffer
 * of the worst-case size, while Inflate works in chunks of 16384 bytes so that the limit is tested
 * before anything is appended. Once inflateInit has succeeded, each outcome of Inflate runs down
 * to the one inflateEnd that frees zlib's state.
 */
#include "engine/core/Deflate.h"

#include <zlib.h>

#include <algorithm>
#include <array>
#include <limits>

namespace engine {

std::string Deflate(std::string_view data) {
  uLongf size = compressBound(uLong(data.size()));
  std::string out(size, '\0');
  // Only a lack of memory can fail here; the caller then has an empty stream, which no
  // reader takes.
  if (compress2(reinterpret_cast<Bytef*>(out.data()), &size, reinterpret_cast<const Bytef*>(data.data()),
                uLong(data.size()), Z_BEST_COMPRESSION) != Z_OK)
    return {};
  // compress2 has replaced the bound in size with the length really written.
  out.resize(size);
  return out;
}

InflateResult Inflate(std::string_view stream, size_t maxSize, std::string& out, std::string& error) {
  out.clear();
  // avail_in is a uInt, so a longer size would be cut short by the cast below.
  if (stream.size() > std::numeric_limits<uInt>::max()) return error = "the stream is too long", InflateResult::Broken;
  z_stream z{};
  if (inflateInit(&z) != Z_OK) return error = "zlib could not start", InflateResult::Broken;
  z.next_in = reinterpret_cast<Bytef*>(const_cast<char*>(stream.data()));
  z.avail_in = uInt(stream.size());
  std::array<char, 16384> chunk{};
  int status = Z_OK;
  InflateResult result = InflateResult::Ok;
  while (status == Z_OK) {
    z.next_out = reinterpret_cast<Bytef*>(chunk.data());
    z.avail_out = uInt(chunk.size());
    status = inflate(&z, Z_NO_FLUSH);
    const size_t made = chunk.size() - z.avail_out;
    // Exactly maxSize bytes still pass. TooLarge leaves error as it was; only Broken sets it.
    if (out.size() + made > maxSize) {
      result = InflateResult::TooLarge;
      break;
    }
    out.append(chunk.data(), made);
    // No progress with input left means the stream stops short.
    if (status == Z_BUF_ERROR || (status == Z_OK && made == 0 && z.avail_in == 0)) {
      error = "the compressed data stops short";
      result = InflateResult::Broken;
      break;
    }
  }
  // A data error or a call for a preset dictionary also ends the loop, without Z_STREAM_END.
  if (result == InflateResult::Ok && status != Z_STREAM_END) {
    error = std::string("the compressed data is damaged") + (z.msg ? std::string(" (") + z.msg + ")" : "");
    result = InflateResult::Broken;
  }
  if (result == InflateResult::Ok && z.avail_in != 0) {
    error = "something follows the compressed data";
    result = InflateResult::Broken;
  }
  inflateEnd(&z);
  // Chunks from before the failure may already be in out.
  if (result != InflateResult::Ok) out.clear();
  return result;
}

uint32_t Crc32(std::string_view data) {
  uLong crc = crc32(0L, Z_NULL, 0);
  // zlib takes at most an uInt at once.
  while (!data.empty()) {
    const size_t n = std::min<size_t>(data.size(), std::numeric_limits<uInt>::max());
    crc = crc32(crc, reinterpret_cast<const Bytef*>(data.data()), uInt(n));
    data.remove_prefix(n);
  }
  return uint32_t(crc);
}

}  // namespace engine
