#pragma once
// How the board grows: one strategy per range of levels creates the places at start-up
// and adds one at each level-up, laying the board out again.
#include <memory>

#include "engine/sched/Async.h"

namespace game {

class Place;
class PlaceGroup;

class IPlaceCloneStrategy {
 public:
  explicit IPlaceCloneStrategy(game::PlaceGroup* group) : PlaceGroup(group) {}
  virtual ~IPlaceCloneStrategy() = default;

  // A new place from the "Place" template, under the board.
  engine::Async<Place*> ClonePlace();
  virtual engine::Async<void> RecoverPlace() = 0;
  virtual engine::Async<void> AddPlace() = 0;

  game::PlaceGroup* PlaceGroup;
};

// The strategy the board uses now.
class PlaceCloneStrategyContext {
 public:
  explicit PlaceCloneStrategyContext(std::unique_ptr<IPlaceCloneStrategy> strategy)
      : PlaceCloneStrategy(std::move(strategy)) {}
  engine::Async<void> RecoverPlace() { return PlaceCloneStrategy->RecoverPlace(); }
  engine::Async<void> AddPlace() { return PlaceCloneStrategy->AddPlace(); }
  std::unique_ptr<IPlaceCloneStrategy> PlaceCloneStrategy;
};

}  // namespace game
