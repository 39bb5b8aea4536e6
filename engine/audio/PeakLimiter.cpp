#include "engine/audio/PeakLimiter.h"

#include <algorithm>
#include <cmath>

namespace engine {

PeakLimiter::PeakLimiter(int sampleRate, float ceiling, float releaseSeconds)
    : ceiling_(ceiling), releasePerFrame_(std::exp(-1.0f / (std::max(releaseSeconds, 1e-3f) * float(sampleRate)))) {}

void PeakLimiter::Process(float* stereo, size_t frames) {
  for (size_t i = 0; i < frames; ++i) {
    float& left = stereo[2 * i];
    float& right = stereo[2 * i + 1];
    // Both sides share one gain, so that a loud effect on one side does not pull the
    // picture over to the other.
    const float peak = std::max(std::abs(left), std::abs(right));
    envelope_ = std::max(peak, envelope_ * releasePerFrame_);
    if (envelope_ <= ceiling_) continue;
    const float gain = ceiling_ / envelope_;
    left *= gain;
    right *= gain;
  }
}

}  // namespace engine
