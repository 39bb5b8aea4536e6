/*
 * Expands one seed into four state words, then derives whole numbers, fractions and ranges from
 * the same 64-bit stream; each draw advances the state, so the order of calls decides the results.
 */
#include "engine/core/Random.h"

namespace engine {
namespace {
uint64_t SplitMix(uint64_t& x) {
  uint64_t z = (x += 0x9E3779B97F4A7C15ull);
  z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
  z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
  return z ^ (z >> 31);
}
// k must stay within 1 to 63: a shift by 64 is undefined.
uint64_t Rotl(uint64_t x, int k) { return (x << k) | (x >> (64 - k)); }
}  // namespace

void Random::Seed(uint64_t seed) {
  // SplitMix advances seed through its reference, so each word comes from a different step.
  for (uint64_t& s : s_) s = SplitMix(seed);
}

uint64_t Random::NextU64() {
  const uint64_t result = Rotl(s_[1] * 5, 7) * 9;
  const uint64_t t = s_[1] << 17;
  s_[2] ^= s_[0];
  s_[3] ^= s_[1];
  s_[1] ^= s_[2];
  s_[0] ^= s_[3];
  s_[2] ^= t;
  s_[3] = Rotl(s_[3], 45);
  return result;
}

// The shift leaves 53 bits, as many as a double holds exactly, so the result stays below 1.
double Random::Value() { return double(NextU64() >> 11) * (1.0 / 9007199254740992.0); }

float Random::Range(float min, float max) {
  // 24 bits over [0, 2^24] inclusive, so both ends can be drawn.
  const double unit = double(NextU64() % ((1ull << 24) + 1)) / double(1ull << 24);
  return static_cast<float>(min + (double(max) - min) * unit);
}

int Random::Range(int min, int maxExclusive) {
  if (maxExclusive <= min) return min;
  // Widened first, because the distance between two ints can overflow an int.
  const uint64_t span = uint64_t(int64_t(maxExclusive) - min);
  return static_cast<int>(min + int64_t(NextU64() % span));
}

}  // namespace engine
