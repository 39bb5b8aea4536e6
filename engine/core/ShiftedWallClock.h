#pragma once
// A wall clock set to a time of the player's choosing that runs on from it at the pace of
// another (the system's): a window started "hours later" with --now lives those hours
// ahead, and its boosts and offline earnings count on as the system clock does. Like the
// others it stops at the ends of the dates a save text can hold.
#include <memory>

#include "engine/core/WallClock.h"

namespace engine {

class ShiftedWallClock final : public IWallClock {
 public:
  ShiftedWallClock(DateTime start, std::unique_ptr<IWallClock> pace);
  DateTime Now() const override;

 private:
  std::unique_ptr<IWallClock> pace_;
  DateTime start_, paceStart_;
};

}  // namespace engine
