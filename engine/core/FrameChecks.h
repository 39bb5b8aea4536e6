#pragma once
// Validations that run once a frame has settled: after the last stage, when destroyed
// objects are gone and nothing is half-way through a step. A game registers what it
// wants checked between frames (the board, for one) while checked invariants are on
// (engine/core/Assert.h); with them off nothing registers and the walk is not made.
#include "engine/core/Assert.h"
#include "engine/core/SafeList.h"

namespace engine {

class IFrameCheck {
 public:
  virtual ~IFrameCheck() = default;
  // Stops the run (InvariantBroken) on a broken invariant.
  virtual void CheckFrame() = 0;
};

class FrameChecks {
 public:
  void Add(IFrameCheck& check) { list_.Add(&check); }
  void Remove(IFrameCheck& check) { list_.Remove(&check); }
  size_t Count() const { return list_.Size(); }
  void Run() {
    if constexpr (kAssertsOn) list_.ForEach([](IFrameCheck& c) { c.CheckFrame(); });
  }

 private:
  SafeList<IFrameCheck> list_;
};

}  // namespace engine
