#pragma once
// Standing on its place. A press picks the bird up (unless another bird is held).
#include "game/birds/states/ABirdState.h"

namespace game {

class BirdStateIdle : public ABirdState {
 public:
  using ABirdState::ABirdState;
  eBirdState State() const override { return eBirdState::Idle; }
  void StateStart() override;
  void OnPointerDown(engine::PointerEventData& e) override;
};

}  // namespace game
