#pragma once
// What the birds earn while the game is closed or in the background. On the first
// playable frame and on every return the time since the player left is counted: money
// for the minutes away (up to TimeLimit), credited at once and shown by the offline
// popup, and one box per CLONE_BOX_NEED_MIN minutes on the free places. Owned by the
// game scene's conductor; nothing is granted before the tutorial's second run.
#include <cstdint>

#include "engine/core/DateTime.h"

namespace game {

class IBoxCloner;
class ValueTable;

class OfflineSystem {
 public:
  // Minutes; the value table's "Common" row replaces them in Init.
  int OFFLINE_TIME_MIN = 3;       // the shortest time away that earns money
  int OFFLINE_TIME_LIMIT = 240;   // the base limit of the time that earns money
  int OFFLINE_TIME_ADD_2X = 120;  // three additions to the limit
  int OFFLINE_TIME_ADD_4X = 240;
  int OFFLINE_TIME_ADD_8X = 480;
  int CLONE_BOX_NEED_MIN = 31;  // time away per box
  const game::ValueTable* ValueTable = nullptr;
  IBoxCloner* BoxCloner = nullptr;  // where the boxes go (the board's spawner)

  // The most minutes that earn money: the limit and its three additions.
  int TimeLimit() const;
  // The places the box count looks at: the first level + 3 of them, at most 15.
  static int PlaceCount(int level);
  // Whole minutes from `from` to `to`, cut toward zero; negative when `to` is earlier.
  static int64_t MinutesBetween(engine::DateTime from, engine::DateTime to);

  // The constants from the value table, then the time away since the saved leave time.
  void Init();
  void SetOfflineValue();
  // Grants the time since the saved leave time, once the tutorial's second run is done,
  // and restarts the offline clock from now.
  void MathOffline();

 private:
  // Each says whether it granted anything.
  bool OfflineMoney(int64_t minutes);
  bool OfflineBox(int64_t minutes);
  int FreePlaces(int placeCount) const;
};

}  // namespace game
