#pragma once
// Puts new things onto random free places: every 15 to 25 s of play a box with a random
// bird (70 %) or the bonus object on the track (30 %); and the placing operations of the
// buy button, the shop, the offline reward and the tutorial.
#include <memory>
#include <optional>
#include <string>

#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"
#include "engine/sched/Async.h"
#include "engine/sched/ScopedRoutine.h"
#include "game/board/BirdClonerStateContext.h"
#include "game/board/states/IBirdClonerState.h"
#include "game/economy/IBoxCloner.h"
#include "game/save/PlayerData.h"

namespace game {

class Bird;
class Place;

class BirdCloner : public engine::Component, public IStateObject, public IBoxCloner {
 public:
  bool IsStopRunTime = false;
  std::unique_ptr<game::BirdClonerStateContext> BirdClonerStateContext;

  void Init();
  void SetState(eBirdClonerState state);
  eBirdClonerState StateNow() const;

  Place* RandomEmptyPlace() const;
  // A box the player has earned (a free bird after a video): onto a random empty place,
  // or, with none, kept in the save to drop onto the first place that frees. False when it
  // waits.
  bool CloneBoxOrKeep(eBoxType boxType, const std::string& id);
  // Waiting boxes onto the empty places there are, oldest first; saves when one dropped.
  void DropWaitingBoxes();
  void CloneBox(eBoxType boxType, const std::string& id, bool doSave) override;
  // The buy button's bird onto a random empty place; yields its ID, empty when the board
  // is full. Saves nothing (the buy does).
  engine::Async<std::string> BuyLvMinBird();
  engine::Async<Bird*> BuyBird(std::string id);
  void CloneBird(const std::string& id);
  // A tutorial buy's bird onto its place; false when both tutorial places are taken.
  // Saves nothing (the buy does).
  engine::Async<bool> TutorialCloneBird(std::string id, int placeIdx);
  void TutorialCloneBox(eBoxType boxType, const std::string& id, int placeIdx);

 protected:
  void OnDestroy() override;

 private:
  // Looks each frame whether a box waits and a place is free.
  static engine::Async<void> WatchWaitingBoxes(engine::Ref<BirdCloner> self);
  engine::ScopedRoutine waitingBoxes_;
};

}  // namespace game
