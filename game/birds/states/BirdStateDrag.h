#pragma once
// Held by the player; the release decides where the bird goes.
#include "game/birds/Bird.h"
#include "game/birds/states/CommonDrag.h"

namespace game {

class BirdStateDrag : public CommonDrag {
 public:
  using CommonDrag::CommonDrag;
  eBirdState State() const override { return eBirdState::Drag; }
  void OnPointerUp(engine::PointerEventData&) override { Bird->SetState(eBirdState::CheckPlace); }
};

}  // namespace game
