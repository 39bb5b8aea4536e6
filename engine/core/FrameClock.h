#pragma once
// Game time as the frame driver advances it: scaled and unscaled frame durations, the
// fixed step, and the frame count.
#include <cstdint>

namespace engine {

class FrameClock {
 public:
  static constexpr float kFixedDeltaTime = 0.02f;
  // A long stall (a debugger, a sleeping laptop) must not make the game leap: one frame
  // never counts for more than this.
  static constexpr float kMaxDeltaTime = 1.0f / 3.0f;

  void BeginFrame(double realSeconds);

  float DeltaTime() const { return deltaTime_; }
  float UnscaledDeltaTime() const { return unscaledDeltaTime_; }
  float FixedDeltaTime() const { return kFixedDeltaTime; }
  double Time() const { return time_; }
  double UnscaledTime() const { return unscaledTime_; }
  double FixedTime() const { return fixedTime_; }
  uint64_t FrameCount() const { return frameCount_; }
  float TimeScale() const { return timeScale_; }
  void SetTimeScale(float scale) { timeScale_ = scale < 0 ? 0 : scale; }

  // The fixed-step accumulator: how many fixed steps this frame owes (at most maxSteps;
  // what is beyond that is dropped rather than carried into a spiral of catch-up).
  int TakeFixedSteps(int maxSteps);
  void AdvanceFixedStep() { fixedTime_ += kFixedDeltaTime; }

 private:
  float deltaTime_ = 0;
  float unscaledDeltaTime_ = 0;
  double time_ = 0;
  double unscaledTime_ = 0;
  double fixedTime_ = 0;
  double accumulator_ = 0;
  uint64_t frameCount_ = 0;
  float timeScale_ = 1;
};

}  // namespace engine
