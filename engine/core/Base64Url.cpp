/*
 * Turns bytes into URL-safe text and back, six bits to a letter, with both directions driven by
 * one alphabet from which the reverse table is built at compile time.
 */
#include "engine/core/Base64Url.h"

#include <array>
#include <cstdint>

namespace engine {
namespace {

constexpr std::string_view kAlphabet = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789-_";

constexpr std::array<int8_t, 256> Reverse() {
  std::array<int8_t, 256> table{};
  // -1 marks a byte outside the alphabet, since 0 is the value of 'A'.
  for (auto& v : table) v = -1;
  for (size_t i = 0; i < kAlphabet.size(); ++i) table[static_cast<unsigned char>(kAlphabet[i])] = int8_t(i);
  return table;
}
constexpr std::array<int8_t, 256> kReverse = Reverse();

}  // namespace

std::string EncodeBase64Url(std::string_view bytes) {
  std::string out;
  // Four letters for three bytes, rounded up: 1 byte gives (4 + 2) / 3 = 2 letters, 2 bytes give
  // 3.
  out.reserve((bytes.size() * 4 + 2) / 3);
  size_t i = 0;
  const auto at = [&bytes](size_t k) { return uint32_t(static_cast<unsigned char>(bytes[k])); };
  for (; i + 3 <= bytes.size(); i += 3) {
    const uint32_t v = at(i) << 16 | at(i + 1) << 8 | at(i + 2);
    for (int shift = 18; shift >= 0; shift -= 6) out += kAlphabet[(v >> shift) & 63];
  }
  const size_t left = bytes.size() - i;
  if (left == 1) {
    const uint32_t v = at(i) << 16;
    out += kAlphabet[(v >> 18) & 63];
    out += kAlphabet[(v >> 12) & 63];
  } else if (left == 2) {
    const uint32_t v = at(i) << 16 | at(i + 1) << 8;
    out += kAlphabet[(v >> 18) & 63];
    out += kAlphabet[(v >> 12) & 63];
    out += kAlphabet[(v >> 6) & 63];
  }
  return out;
}

bool DecodeBase64Url(std::string_view text, std::string& bytes) {
  bytes.clear();
  // A tail has two or three letters; a single one carries six bits, too few for a byte.
  if (text.size() % 4 == 1) return false;
  bytes.reserve(text.size() * 3 / 4);
  uint32_t v = 0;
  int bits = 0;
  for (char c : text) {
    const int8_t d = kReverse[static_cast<unsigned char>(c)];
    if (d < 0) return false;
    // Bytes already written shift out of the top; only the low `bits` bits still count.
    v = (v << 6) | uint32_t(d);
    bits += 6;
    if (bits >= 8) {
      bits -= 8;
      bytes += char((v >> bits) & 0xFF);
    }
  }
  // The bits left over must be the zeros the encoder pads with.
  return (v & ((1u << bits) - 1)) == 0;
}

}  // namespace engine
