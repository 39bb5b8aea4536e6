#include "game/board/BoxStateContext.h"

#include "engine/core/Assert.h"
#include "game/board/states/BoxStateIdle.h"
#include "game/board/states/BoxStateMoveToPlace.h"
#include "game/board/states/BoxStateTutorialIdle.h"

namespace game {

BoxStateContext::BoxStateContext(game::Box* box) : Box(box) { SetState(eBoxState::None); }

std::unique_ptr<ABoxState> BoxStateContext::GetBoxState(eBoxState state) {
  switch (state) {
    case eBoxState::Idle: return std::make_unique<BoxStateIdle>(Box);
    case eBoxState::MoveToPlace: return std::make_unique<BoxStateMoveToPlace>(Box);
    case eBoxState::TutorialIdle: return std::make_unique<BoxStateTutorialIdle>(Box);
    default: return std::make_unique<game::BoxState>(Box);
  }
}

void BoxStateContext::SetState(eBoxState state) {
  std::unique_ptr<ABoxState> next = GetBoxState(state);
  ABoxState* entering = next.get();
  Step([&] {
    if (current_) current_->StateEnd();
    current_ = entering;
    Install(std::move(next));
    entering->StateStart();
  });
  FL_ASSERT(ReportsCurrentState());
}

void BoxStateContext::OnPointerDown(engine::PointerEventData& e) {
  Step([&] { current_->OnPointerDown(e); });
}

}  // namespace game
