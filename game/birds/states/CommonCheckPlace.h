#pragma once
// Decides a drop, first test that holds wins: the track (with room), the sell area, then
// the place under the bird; anything else sends the bird home.
#include "game/birds/states/ABirdState.h"

namespace game {

class CommonCheckPlace : public ABirdState {
 public:
  using ABirdState::ABirdState;
  void StateStart() override;
  virtual bool CheckToRun();
  virtual bool CheckSell();
  virtual void CheckPlace();

 protected:
  // The states a drop leads to; the tutorial's twins name their own.
  virtual eBirdState RunState() const { return eBirdState::StartRun; }
  virtual eBirdState BirdCheckState() const { return eBirdState::CheckBird; }
  virtual eBirdState HomeState() const { return eBirdState::MoveToPlace; }
};

}  // namespace game
