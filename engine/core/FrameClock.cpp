#include "engine/core/FrameClock.h"

#include <algorithm>

namespace engine {

void FrameClock::BeginFrame(double realSeconds) {
  const float real = static_cast<float>(std::clamp(realSeconds, 0.0, double(kMaxDeltaTime)));
  unscaledDeltaTime_ = real;
  deltaTime_ = real * timeScale_;
  unscaledTime_ += unscaledDeltaTime_;
  time_ += deltaTime_;
  accumulator_ += deltaTime_;
  ++frameCount_;
}

int FrameClock::TakeFixedSteps(int maxSteps) {
  // A tiny epsilon keeps 1/60 s frames from losing a step to rounding every few seconds.
  constexpr double kEpsilon = 1e-6;
  int steps = 0;
  while (accumulator_ + kEpsilon >= kFixedDeltaTime && steps < maxSteps) {
    accumulator_ -= kFixedDeltaTime;
    ++steps;
  }
  if (steps == maxSteps && accumulator_ >= kFixedDeltaTime) accumulator_ = 0;
  if (accumulator_ < 0) accumulator_ = 0;
  return steps;
}

}  // namespace engine
