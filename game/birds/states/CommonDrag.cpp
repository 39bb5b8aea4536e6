#include "game/birds/states/CommonDrag.h"

#include "engine/render/SortingGroup.h"
#include "engine/render/SortingLayers.h"
#include "game/birds/Bird.h"
#include "game/board/PlaceGroup.h"
#include "game/board/SellGroup.h"

namespace game {

void CommonDrag::StateStart() {
  Bird->sortingGroup->SetEnabled(true);
  Bird->sortingGroup->sortingLayer = engine::SortingLayers::Order("DragBird");
  if (PlaceGroup* board = Board()) board->ShowSameIDPlaceTips(Bird->ID, Bird->Place);
  if (SellGroup* sell = SellArea(); sell && !IsHighestBird()) sell->ShowRemovePlace();
}

void CommonDrag::OnDrag(engine::PointerEventData& e) {
  Bird->DragMove(e);
  if (PlaceGroup* board = Board()) board->ShowPlaceMergeTips(*Bird);
  if (SellGroup* sell = SellArea(); sell && !IsHighestBird()) sell->SwitchLightRemove(*Bird->hitArea);
}

void CommonDrag::StateEnd() {
  Bird->sortingGroup->SetEnabled(true);
  Bird->sortingGroup->sortingLayer = engine::SortingLayers::Order("Bird");
  if (PlaceGroup* board = Board()) board->HidePlaceTips();
  SetDragging(false);
  if (SellGroup* sell = SellArea(); sell && !IsHighestBird()) sell->IdleRemoveBucket();
}

}  // namespace game
