#pragma once
// The tutorial's drop: the track only once the first merge is done, a sale completes the
// sale lesson, and a drop over a place is either a merge or a swap with a bird, or home.
#include "game/birds/states/CommonCheckPlace.h"

namespace game {

class TutorialCheckPlace : public CommonCheckPlace {
 public:
  using CommonCheckPlace::CommonCheckPlace;
  eBirdState State() const override { return eBirdState::TutorialCheckPlace; }
  bool CheckToRun() override;
  bool CheckSell() override;
  void CheckPlace() override;
};

}  // namespace game
