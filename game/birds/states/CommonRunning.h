#pragma once
// Running on the track while the ghost stays on the place: a drag on the ghost picks it
// up, a tap calls the runner back.
#include "game/birds/Bird.h"
#include "game/birds/states/ABirdState.h"

namespace game {

class CommonRunning : public ABirdState {
 public:
  using ABirdState::ABirdState;
  void StateStart() override { Bird->ChangeSpriteAlpha(0.5f); }
  virtual eBirdState NextState() const { return eBirdState::EndRun; }
  void OnBeginDrag(engine::PointerEventData&) override { Bird->SetState(DragState()); }
  void OnPointerUp(engine::PointerEventData&) override { Bird->SetState(NextState()); }

 protected:
  virtual eBirdState DragState() const { return eBirdState::RunDrag; }
};

}  // namespace game
