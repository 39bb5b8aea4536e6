#pragma once
// The ghost of a running bird is dragged while its runner keeps running.
#include "game/birds/states/ABirdState.h"

namespace game {

class BirdStateRunDrag : public ABirdState {
 public:
  using ABirdState::ABirdState;
  eBirdState State() const override { return eBirdState::RunDrag; }
  void StateStart() override;
  void StateEnd() override;
  void OnDrag(engine::PointerEventData& e) override;
  void OnPointerUp(engine::PointerEventData& e) override;
};

}  // namespace game
