#pragma once
// zlib's compression for texts that travel (a save moved between devices), and the CRC-32
// that checks them. Inflating is bounded: compressed data is outside input, and a few
// kilobytes can stand for gigabytes.
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

namespace engine {

// The zlib stream of data, at the best compression.
std::string Deflate(std::string_view data);

enum class InflateResult { Ok, TooLarge, Broken };
// The data of a zlib stream: TooLarge (and out left empty) as soon as it would pass
// maxSize bytes; Broken, with the reason, for a stream that is not whole and correct or
// that is followed by anything.
InflateResult Inflate(std::string_view stream, size_t maxSize, std::string& out, std::string& error);

uint32_t Crc32(std::string_view data);

}  // namespace engine
