/*
 * Sells the bird in two steps, which BirdStateRunSell reuses with its track step between them.
 */
#include "game/birds/states/BirdStateSell.h"

#include "game/audio/MusicSystem.h"
#include "game/birds/Bird.h"
#include "game/board/Place.h"
#include "game/board/SellGroup.h"
#include "game/economy/ValueSystem.h"
#include "game/save/PlayerDataSystem.h"
#include "game/scene/GameSystem.h"
#include "game/tables/BirdTable.h"
#include "game/ui/ParticleTemplates.h"

namespace game {

void BirdStateSell::StateStart() {
  PayAndEmptyRecord();
  LeaveBoard();
}

void BirdStateSell::PayAndEmptyRecord() {
  MusicSystem::Instance()->PlaySound(SoundName::BonusCoins);
  // Without the shop table no money is added, but the bird still leaves.
  if (const ShopTable* shop = Shop()) ValueSystem::Instance().AddMoney(shop->Cost(Bird->ID), eIncome::Sell);
  // Reads Bird->Place, so this step must run before LeaveBoard clears it.
  PlayerDataSystem::Instance().SetPlaceStateEmpty(Bird->Place->PlaceID, true);
  PlayParticle("ParticleRemove", Bird->visual->Position());
  if (SellGroup* sell = GameSystem::SellArea()) sell->IdleRemoveBucket();
}

void BirdStateSell::LeaveBoard() {
  game::Place* place = Bird->Place;
  place->SetBird(nullptr, true);
  // Both sides of the link are cut before the bird is moved out.
  Bird->Place = nullptr;
  Bird->MoveOut();
  Bird->RecoverAnimate();
}

}  // namespace game
