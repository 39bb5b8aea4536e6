#pragma once
// Puts new things onto random free places: every 15 to 25 s of play a box with a random
// bird (70 %) or the bonus object on the track (30 %); and the placing operations of the
// buy button, the shop, the offline reward and the tutorial.
#include <memory>
#include <optional>
#include <string>

#include "engine/scene/Component.h"
#include "engine/sched/Async.h"
#include "game/board/BirdClonerStateContext.h"
#include "game/board/states/IBirdClonerState.h"
#include "game/save/PlayerData.h"

namespace game {

class Bird;
class Place;

class BirdCloner : public engine::Component, public IStateObject {
 public:
  bool IsStopRunTime = false;
  std::unique_ptr<game::BirdClonerStateContext> BirdClonerStateContext;

  void Init();
  void SetState(eBirdClonerState state);
  eBirdClonerState StateNow() const;

  Place* RandomEmptyPlace() const;
  void CloneBox(eBoxType boxType, const std::string& id);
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
};

}  // namespace game
