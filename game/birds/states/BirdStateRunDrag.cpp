#include "game/birds/states/BirdStateRunDrag.h"

#include "engine/render/SortingGroup.h"
#include "engine/render/SortingLayers.h"
#include "game/birds/Bird.h"
#include "game/board/PlaceGroup.h"
#include "game/board/SellGroup.h"

namespace game {

void BirdStateRunDrag::StateStart() {
  Bird->SetDragSprite(Bird->ID);
  Bird->ShowAnimate(true);
  Bird->sortingGroup->SetEnabled(true);
  Bird->sortingGroup->sortingLayer = engine::SortingLayers::Order("DragBird");
  if (PlaceGroup* board = Board()) board->ShowSameIDPlaceTips(Bird->ID, Bird->Place);
  if (SellGroup* sell = SellArea(); sell && !IsHighestBird()) sell->ShowRemovePlace();
}

// The pointer offset is the one measured at the bird's last pick-up from the board.
void BirdStateRunDrag::OnDrag(engine::PointerEventData& e) {
  Bird->DragMove(e);
  if (PlaceGroup* board = Board()) board->ShowPlaceMergeTips(*Bird);
  if (SellGroup* sell = SellArea(); sell && !IsHighestBird()) sell->SwitchLightRemove(*Bird->hitArea);
}

void BirdStateRunDrag::OnPointerUp(engine::PointerEventData&) { Bird->SetState(eBirdState::RunCheckPlace); }

void BirdStateRunDrag::StateEnd() {
  Bird->sortingGroup->sortingLayer = engine::SortingLayers::Order("Bird");
  if (PlaceGroup* board = Board()) board->HidePlaceTips();
  SetDragging(false);
  if (SellGroup* sell = SellArea(); sell && !IsHighestBird()) sell->IdleRemoveBucket();
}

}  // namespace game
