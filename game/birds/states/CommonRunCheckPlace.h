#pragma once
// Decides the drop of a running bird's ghost: sold, merged, or back to its place.
#include "game/birds/states/ABirdState.h"

namespace game {

class CommonRunCheckPlace : public ABirdState {
 public:
  using ABirdState::ABirdState;
  void StateStart() override;
  virtual void CheckPlace();

 protected:
  virtual eBirdState SellState() const { return eBirdState::RunSell; }
  virtual eBirdState BirdCheckState() const { return eBirdState::RunCheckBird; }
  virtual eBirdState HomeState() const { return eBirdState::RunMoveToPlace; }
};

}  // namespace game
