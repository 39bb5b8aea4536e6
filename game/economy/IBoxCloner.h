#pragma once
// What the economy asks of the board when it hands out boxes (the offline reward): a box
// of that type with that bird on a random free place, nothing when there is none; the save
// is written with it when `doSave` says so (many boxes at once save once, after the last).
// The box spawner on the board, a tier above, is the one that does it.
#include <string>

#include "game/save/PlayerData.h"

namespace game {

class IBoxCloner {
 public:
  virtual void CloneBox(eBoxType boxType, const std::string& id, bool doSave) = 0;

 protected:
  ~IBoxCloner() = default;
};

}  // namespace game
