#pragma once
// Running in the tutorial: the ghost can be tapped back only once the tutorial box has
// come; it tells the sale lesson when it starts running.
#include "game/birds/states/CommonRunning.h"
#include "game/tutorial/TutorialSystem.h"

namespace game {

class TutorialRunning : public CommonRunning {
 public:
  using CommonRunning::CommonRunning;
  eBirdState State() const override { return eBirdState::TutorialRunning; }
  eBirdState NextState() const override { return eBirdState::TutorialEndRun; }
  void StateStart() override {
    CommonRunning::StateStart();
    TutorialSystem& tutorial = TutorialSystem::Instance();
    if (tutorial.IsTeachingSale()) tutorial.ResetTutoriaIdleBird(Bird);
  }
  void OnPointerUp(engine::PointerEventData& e) override {
    if (TutorialSystem::Instance().HadTip(eFeatureTip::NewBox)) CommonRunning::OnPointerUp(e);
  }

 protected:
  eBirdState DragState() const override { return eBirdState::TutorialRunDrag; }
};

}  // namespace game
