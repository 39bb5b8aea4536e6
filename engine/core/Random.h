#pragma once
// The seedable random source behind every draw of the game (xoshiro256**, seeded through
// splitmix64), so a seeded harness run draws the same numbers on every machine.
#include <cstdint>

namespace engine {

class Random {
 public:
  explicit Random(uint64_t seed = 0x5EEDF00Dull) { Seed(seed); }
  void Seed(uint64_t seed);

  uint64_t NextU64();
  // Uniform in [0, 1).
  double Value();
  // Uniform in [min, max], both ends included.
  float Range(float min, float max);
  // Uniform whole number in [min, maxExclusive); min when the range is empty.
  int Range(int min, int maxExclusive);

 private:
  uint64_t s_[4];
};

}  // namespace engine
