#pragma once
// The three growth strategies: level 1, levels 2 to 7, and level 8 and above.
#include "game/board/IPlaceCloneStrategy.h"
#include "game/board/PlaceLayout.h"

namespace game {

class PlaceCloneLv1 final : public IPlaceCloneStrategy {
 public:
  using IPlaceCloneStrategy::IPlaceCloneStrategy;
  engine::Async<void> RecoverPlace() override;
  engine::Async<void> AddPlace() override;  // nothing: level 1 keeps four places
};

class PlaceCloneLv2_7 final : public IPlaceCloneStrategy {
 public:
  PlaceCloneLv2_7(game::PlaceGroup* group, int level) : IPlaceCloneStrategy(group), AddPlaceCount(level - 1) {}
  engine::Async<void> RecoverPlace() override;
  engine::Async<void> AddPlace() override;
  int AddPlaceCount;

 private:
  void Layout();
};

class PlaceCloneLv8_More final : public IPlaceCloneStrategy {
 public:
  PlaceCloneLv8_More(game::PlaceGroup* group, int level);
  engine::Async<void> RecoverPlace() override;
  engine::Async<void> AddPlace() override;
  int AddPlaceCount;

 private:
  int level_;
  void Layout();
};

// The strategy of a level.
std::unique_ptr<IPlaceCloneStrategy> StrategyForLevel(game::PlaceGroup* group, int level);

}  // namespace game
