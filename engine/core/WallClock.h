#pragma once
// The wall clock, injectable: the window uses the system clock, the headless harness a
// virtual clock that advances with the frames and jumps with "clock S". Both stop at the
// ends of the dates a save text can hold (DateTime::InTextRange), so every time the game
// stamps reads back.
#include "engine/core/DateTime.h"

namespace engine {

class IWallClock {
 public:
  virtual ~IWallClock() = default;
  virtual DateTime Now() const = 0;
};

class SystemWallClock final : public IWallClock {
 public:
  DateTime Now() const override;
};

class VirtualWallClock final : public IWallClock {
 public:
  explicit VirtualWallClock(DateTime start) : now_(start) {}
  DateTime Now() const override { return now_.InTextRange(); }
  void Advance(double seconds) { now_ = now_.AddSeconds(seconds); }
  void Set(DateTime now) { now_ = now; }

 private:
  DateTime now_;
};

}  // namespace engine
