#pragma once
// The one place where the order of a frame tick is written down. The engine supplies the
// stages; the driver calls them in this order every tick:
//
//   0. lifecycle         pause, resume, focus and quit from the platform; while the app is
//                        in the background the frame ends here: game time stands still,
//                        nothing of the game runs, and a resume is still heard
//   1. platform events   a new screen size, then main-thread work, finished loads, and
//                        pointer and key events
//   2. fixed steps       as many 0.02 s steps as the accumulator owes: fixed-step waiters,
//                        then trigger contacts
//   3. update pass       components that start this frame, then the update stream
//                        (the game's UpdateSystem)
//   4. routines          routines waiting for the next frame, for time or for a condition
//   5. animation         tweens, animators, particles and trails
//   6. timers            one-shot timers that are due
//   7. render            draw the frame (nothing is drawn by the null renderer), then write
//                        a screen capture the game asked for
//   8. end of frame      objects destroyed during the frame are removed; then, while
//                        checked invariants are on, the frame checks validate what
//                        must hold between frames (engine/core/FrameChecks.h)
#include "engine/core/FrameClock.h"

namespace engine {

class IFrameStages {
 public:
  virtual ~IFrameStages() = default;
  // False while the app is in the background.
  virtual bool LifecycleEvents() = 0;
  virtual void PlatformEvents() = 0;
  virtual void FixedStep() = 0;
  virtual void UpdatePass() = 0;
  virtual void Routines() = 0;
  virtual void Animation() = 0;
  virtual void Timers() = 0;
  virtual void Render() = 0;
  virtual void EndOfFrame() = 0;
};

class FrameDriver {
 public:
  // Catch-up is capped: after a long frame the game runs at most this many fixed steps.
  static constexpr int kMaxFixedStepsPerFrame = 8;

  FrameDriver(FrameClock& clock, IFrameStages& stages) : clock_(clock), stages_(stages) {}

  void Tick(double realSeconds) {
    // Otherwise boxes would drop and laps pay in the background, and the offline
    // earnings would pay that time a second time on return.
    if (!stages_.LifecycleEvents()) return;
    clock_.BeginFrame(realSeconds);
    stages_.PlatformEvents();
    for (int n = clock_.TakeFixedSteps(kMaxFixedStepsPerFrame); n > 0; --n) {
      clock_.AdvanceFixedStep();
      stages_.FixedStep();
    }
    stages_.UpdatePass();
    stages_.Routines();
    stages_.Animation();
    stages_.Timers();
    stages_.Render();
    stages_.EndOfFrame();
  }

 private:
  FrameClock& clock_;
  IFrameStages& stages_;
};

}  // namespace engine
