#pragma once
// Keeps a stereo mix below a ceiling however many voices pile up in it. The gain drops at
// once to whatever the loudest sample needs (so no sample ever passes the ceiling) and
// comes back slowly, so a burst of effects sounds quieter rather than torn. A mix that
// stays under the ceiling passes untouched.
#include <cstddef>

namespace engine {

class PeakLimiter {
 public:
  // ceiling: the largest magnitude let through (1 = full scale); release: seconds for
  // the gain to recover most of the way after a burst.
  PeakLimiter(int sampleRate, float ceiling, float releaseSeconds);

  // Scales interleaved stereo frames in place.
  void Process(float* stereo, size_t frames);
  float Ceiling() const { return ceiling_; }
  float Gain() const { return envelope_ > ceiling_ ? ceiling_ / envelope_ : 1.0f; }

 private:
  float ceiling_;
  float releasePerFrame_;  // how much of the envelope stays from one frame to the next
  float envelope_ = 0;     // the recent peak, never below the current sample
};

}  // namespace engine
