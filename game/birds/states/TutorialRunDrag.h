#pragma once
// A running tutorial bird's ghost dragged: as the normal one.
#include "game/birds/Bird.h"
#include "game/birds/states/BirdStateRunDrag.h"

namespace game {

class TutorialRunDrag : public BirdStateRunDrag {
 public:
  using BirdStateRunDrag::BirdStateRunDrag;
  eBirdState State() const override { return eBirdState::TutorialRunDrag; }
  void OnPointerUp(engine::PointerEventData&) override { Bird->SetState(eBirdState::TutorialRunCheckPlace); }
};

}  // namespace game
