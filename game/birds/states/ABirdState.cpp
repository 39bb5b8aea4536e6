/*
 * Gives the bird states their common steps, above all the three of a held bird: ShowHeld on entry,
 * FollowFinger for each drag event, EndHeld on exit. The withSellArea value should be the same in
 * all three, or the sell area is shown without being put back to idle. Board and sell area are
 * looked up at each call and skipped when absent.
 */
#include "game/birds/states/ABirdState.h"

#include "engine/core/Log.h"
#include "engine/render/SortingGroup.h"
#include "engine/render/SortingLayers.h"
#include "game/audio/MusicSystem.h"
#include "game/birds/Bird.h"
#include "game/board/PlaceGroup.h"
#include "game/board/SellGroup.h"
#include "game/resources/ResourceStation.h"
#include "game/save/PlayerDataSystem.h"
#include "game/scene/GameSystem.h"
#include "game/tables/BirdTable.h"

namespace game {

ABirdState::ABirdState(game::Bird* bird) : IState(bird), Bird(bird) {}

const BirdTable* ABirdState::Birds() { return ResourceStation::Instance().LoadedTable<BirdTable>(); }
const ShopTable* ABirdState::Shop() { return ResourceStation::Instance().LoadedTable<ShopTable>(); }

// Compares by kind, so every bird of the highest kind counts, not one particular bird.
bool ABirdState::IsHighestBird() const { return PlayerDataSystem::Instance().IsMaxBird(Bird->ID); }

void ABirdState::SetDragging(bool held) {
  if (GameSystem::HasInstance()) GameSystem::Instance()->IsDragHouse = held;
}

void ABirdState::ShowHeld(bool withSellArea) {
  Bird->sortingGroup->SetEnabled(true);
  Bird->sortingGroup->sortingLayer = engine::SortingLayers::Order("DragBird");
  if (PlaceGroup* board = GameSystem::Board()) board->ShowSameIDPlaceTips(Bird->ID, Bird->Place);
  MusicSystem::Instance()->PlayRandomSound(Bird->ID);
  if (SellGroup* sell = GameSystem::SellArea(); sell && withSellArea && !IsHighestBird()) sell->ShowRemovePlace();
}

void ABirdState::FollowFinger(engine::PointerEventData& e, bool withSellArea) {
  // Moves first, so the tips and the bucket are worked out from the new position.
  Bird->DragMove(e);
  if (PlaceGroup* board = GameSystem::Board()) board->ShowPlaceMergeTips(*Bird);
  if (SellGroup* sell = GameSystem::SellArea(); sell && withSellArea && !IsHighestBird())
    sell->SwitchLightRemove(*Bird->hitArea);
}

void ABirdState::EndHeld(bool withSellArea) {
  Bird->sortingGroup->SetEnabled(true);
  Bird->sortingGroup->sortingLayer = engine::SortingLayers::Order("Bird");
  if (PlaceGroup* board = GameSystem::Board()) board->HidePlaceTips();
  // Clears the flag set by the press in BirdStateIdle; ShowHeld does not set it.
  SetDragging(false);
  if (SellGroup* sell = GameSystem::SellArea(); sell && withSellArea && !IsHighestBird()) sell->IdleRemoveBucket();
}

}  // namespace game
