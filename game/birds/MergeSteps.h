#pragma once
// The steps a merge takes, shared by the merge of a bird from the board and the merge of
// a running bird dragged from its ghost.
#include <string>

#include "engine/scene/Ref.h"
#include "engine/sched/Async.h"
#include "engine/sched/ScopedRoutine.h"
#include "game/birds/eBirdState.h"

namespace game {

class Bird;
class Place;

class MergeSteps {
 public:
  // A kind the player never owned: the new-bird popup is asked for, the kind is owned and
  // becomes the highest bird, and the buy button follows it.
  static void CheckNewBird(const std::string& nextID);
  // The feature tips tied to the new bird's level.
  static void CheckNewBirdTip(const std::string& nextID);
  // The target bird leaves the board (and the track), the dragged bird takes its place,
  // the experience is added and both records are written.
  static void TakeOver(Bird& dragged, Bird& target, Place& targetPlace, Place& placeOld, const std::string& nextID);
  // The fuse: the two copies part, shake and close, then the new bird stands there. A bird
  // handed back to the pool meanwhile ends it where it is.
  static engine::Async<void> RunMerge(engine::Ref<Bird> bird, std::string nextID, eBirdState nextState, float fuseTime);
  // RunMerge as a routine of the scheduler, owned by the merging state: it stops when the
  // state goes.
  [[nodiscard]] static engine::ScopedRoutine StartFuse(Bird& bird, const std::string& nextID, eBirdState nextState,
                                                       float fuseTime);
  // The next bird of the chain, or "" (logged) without the bird table.
  static std::string NextOf(const std::string& id);
};

}  // namespace game
