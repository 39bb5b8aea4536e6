#pragma once
// Held in the tutorial: as a normal drag, but the sell area stays out of it.
#include "game/birds/Bird.h"
#include "game/birds/states/CommonDrag.h"

namespace game {

class TutorialDrag : public CommonDrag {
 public:
  using CommonDrag::CommonDrag;
  eBirdState State() const override { return eBirdState::TutorialDrag; }
  void StateStart() override { ShowHeld(false); }
  void OnDrag(engine::PointerEventData& e) override { FollowFinger(e, false); }
  void StateEnd() override { EndHeld(false); }
  void OnPointerUp(engine::PointerEventData&) override { Bird->SetState(eBirdState::TutorialCheckPlace); }
};

}  // namespace game
