// What a place holds: birds and boxes put onto it, moved in, swapped, and its badge.
#include "engine/Engine.h"
#include "engine/core/Assert.h"
#include "engine/core/Log.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/TextRenderer.h"
#include "game/birds/Bird.h"
#include "game/board/Box.h"
#include "game/board/Place.h"
#include "game/core/Common.h"
#include "game/localization/LabelLocalization.h"
#include "game/resources/PoolSystem.h"
#include "game/resources/ResourceStation.h"
#include "game/save/PlayerDataSystem.h"
#include "game/scene/GameSystem.h"
#include "game/tables/BirdTable.h"
#include "game/tables/SmallTables.h"
#include "game/tutorial/TutorialSystem.h"

namespace game {

// Only fetches a bird under this place in the scene; the place does not hold it until the caller
// runs SetBird and sets the bird's Place.
engine::Async<Bird*> Place::TakeBird() {
  game::Bird* taken = co_await PoolSystem::Instance()->Get<game::Bird>(eBundle::Game, "Bird", ".prefab", &Object());
  co_return taken;
}

// The shared part of CloneBird and BuyBird: it puts the bird on the place but writes no record.
// The ID is taken by value because a coroutine may outlive the caller's string.
engine::Async<Bird*> Place::SpawnBird(std::string id, bool isRun) {
  game::Bird* bird = co_await TakeBird();
  SetBird(bird, true);
  bird->Place = this;
  bird->Object().SetLocalPosition({0, 0, 0});
  bird->Object().SetLocalScale(Common::BirdScale);
  // Comes last, so the bird already has its place, position and scale when its data is set.
  bird->SetData(id, isRun);
  co_return bird;
}

engine::Async<void> Place::CloneBird(std::string id, bool isRun, bool doSave) {
  co_await SpawnBird(id, isRun);
  // Recorded only after the bird stands on the place, so a failed spawn leaves no record of it.
  PlayerDataSystem::Instance().SetPlaceStateForBird(PlaceID, id, isRun, doSave);
  TutorialSystem::Instance().CheckTipSale();
}

// Works like CloneBird but hands the bird to the caller.
engine::Async<Bird*> Place::BuyBird(std::string id, bool isRun, bool doSave) {
  game::Bird* bird = co_await SpawnBird(id, isRun);
  PlayerDataSystem::Instance().SetPlaceStateForBird(PlaceID, id, isRun, doSave);
  TutorialSystem::Instance().CheckTipSale();
  co_return bird;
}

// Keeps its own steps because the data goes in through TutorialSetData; unlike the other clones it
// does not run the sale tip check.
engine::Async<void> Place::TutorialCloneBird(std::string id, bool isRun, bool doSave) {
  game::Bird* bird = co_await TakeBird();
  SetBird(bird, true);
  bird->Place = this;
  bird->Object().SetLocalPosition({0, 0, 0});
  bird->TutorialSetData(id, isRun);
  PlayerDataSystem::Instance().SetPlaceStateForBird(PlaceID, id, isRun, doSave);
}

// The bought bird flies in from the buy button. Its record is written but not saved: the
// buy saves it together with the buy count and the money taken.
engine::Async<std::string> Place::BuyLvMinBird() {
  ResourceStation& resources = ResourceStation::Instance();
  BirdTable* birds = co_await resources.LoadJson<BirdTable>();
  CloneTable* clones = co_await resources.LoadJson<CloneTable>();
  // The best bird the player has had gives a level, and the clone table gives the level to buy for
  // it. With a best level of 10 and a table entry of 6, the bird bought is the one of level 6 on
  // the current stage.
  const int min = clones->Min(std::to_string(birds->Level(PlayerDataSystem::Instance().GetMaxBird())));
  const std::optional<std::string> id = birds->LevelToID(GameSystem::NowStage(), min);
  // Fails before a bird is taken from the pool, so the place and the records stay as they were.
  if (!id) co_await engine::Fail{"no bird of level " + std::to_string(min) + " to buy on this stage"};
  game::Bird* bird = co_await TakeBird();
  bird->Object().SetLocalPosition({0, 0, 0});
  bird->SetDataBuyMin(*id);
  bird->Place = this;
  // False leaves the badge alone for now, unlike in the other clones.
  SetBird(bird, false);
  // Set once more because SetBird has just parented the bird again.
  bird->Object().SetLocalPosition({0, 0, 0});
  bird->Object().SetLocalScale(Common::BirdScale);
  PlayerDataSystem::Instance().SetPlaceStateForBird(PlaceID, *id, false, false);
  TutorialSystem::Instance().CheckTipSale();
  co_return *id;
}

engine::Async<void> Place::CloneBox(eBoxType boxType, std::string id, bool doSave) {
  game::Box* box = co_await PoolSystem::Instance()->Get<game::Box>(eBundle::Game, "Box", ".prefab", &Object());
  SetBox(box);
  // Position and scale are reset before the box is set up, because box->SetBox plays its smoke at
  // the box's position.
  box->ResetlocalPosition();
  box->ResetlocalScale();
  box->SetBox(boxType, id);
  box->Place = this;
  PlayerDataSystem::Instance().SetPlaceStateForBox(PlaceID, boxType, id, doSave);
}

// Links place to bird only; the caller must set bird->Place itself, or the two disagree. Null
// empties the place and leaves the old bird's parent and Place untouched.
void Place::SetBird(game::Bird* bird, bool showLevel) {
  // Null is let through even with a box there, as it adds nothing to the place.
  FL_ASSERT_MSG(!bird || !Box, "a bird set onto place " + std::to_string(PlaceID) + ", which holds a box");
  Bird = bird;
  if (bird) bird->Object().SetParent(&Object(), true);
  if (showLevel) (void)ShowLevel();
}

// The mirror of SetBird, with the badge refreshed on each call: a box hides it, and so does an
// emptied place.
void Place::SetBox(game::Box* box) {
  FL_ASSERT_MSG(!box || !Bird, "a box set onto place " + std::to_string(PlaceID) + ", which holds a bird");
  Box = box;
  if (box) box->SetParent(&Object());
  (void)ShowLevel();
}

// Keeps the same bird object and gives it new data, so pointers to it stay valid. An empty place
// is left alone, and no record is written.
void Place::ChangeBird(const std::string& id, bool isRun, bool doSave) {
  if (!Bird) return;
  Bird->SetData(id, isRun);
  PlayerDataSystem::Instance().SetPlaceStateForBird(PlaceID, id, isRun, doSave);
}

void Place::BirdMoveEmpty(Place* place) {
  FL_ASSERT(place && place != this && place->Bird && IsEmpty());
  game::Bird* bird = place->Bird;
  Bird = bird;
  bird->Object().SetParent(&Object(), true);
  bird->Place = this;
  (void)ShowLevel();
  // Must come before the old place's ShowLevel, which hides the badge only once the place is
  // empty.
  place->Bird = nullptr;
  (void)place->ShowLevel();
  PlayerDataSystem& players = PlayerDataSystem::Instance();
  // Two records change but only the last call saves, so the save holds both. For a move from place
  // 2 to place 5, place 2 is marked empty unsaved, then place 5 gets the bird and saves. Saving
  // after the first would store a board without the bird.
  players.SetPlaceStateEmpty(place->PlaceID, false);
  players.SetPlaceStateForBird(PlaceID, bird->ID, false, true);
}

// Called on the place dropped onto; the argument is where the dragged bird came from. Dragging A
// from place 3 onto B at place 5 leaves A at 5 and B at 3.
void Place::Swap_Bird_Bird(Place* place) {
  FL_ASSERT(place && place != this && place->Bird && Bird && !Box && !place->Box);
  // Both pointers are kept in locals first, as the next lines overwrite the members they come
  // from.
  game::Bird* dragged = place->Bird;
  game::Bird* other = Bird;
  Bird = dragged;
  place->Bird = other;
  dragged->Object().SetParent(&Object(), true);
  other->Object().SetParent(&place->Object(), true);
  dragged->Place = this;
  other->Place = place;
  (void)ShowLevel();
  (void)place->ShowLevel();
  PlayerDataSystem& players = PlayerDataSystem::Instance();
  // Saved once, with the second record, so no save can show one bird twice and the other missing.
  players.SetPlaceStateForBird(place->PlaceID, other->ID, false, false);
  players.SetPlaceStateForBird(PlaceID, dragged->ID, false, true);
}

void Place::Swap_Bird_Box(Place* place) {
  FL_ASSERT(place && place != this && place->Bird && Box && !Bird);
  game::Bird* bird = place->Bird;
  game::Box* box = Box;
  // Each place drops its old content before taking the new, so neither holds a bird and a box at
  // the same time. The members are set directly rather than through SetBird and SetBox, which
  // would refresh the badges halfway.
  Box = nullptr;
  Bird = bird;
  bird->Object().SetParent(&Object(), true);
  bird->Place = this;
  place->Bird = nullptr;
  place->Box = box;
  box->SetParent(&place->Object());
  box->Place = place;
  (void)ShowLevel();
  (void)place->ShowLevel();
  PlayerDataSystem& players = PlayerDataSystem::Instance();
  // The box takes its type and inner bird along to the other place's record; the save again waits
  // for the second call.
  players.SetPlaceStateForBox(place->PlaceID, box->BoxType, box->BirdID, false);
  players.SetPlaceStateForBird(PlaceID, bird->ID, false, true);
}

// Brings the badge in line with what the place holds now, so it must run after the pointers are
// changed. It may wait for tables and a font, which is why the bird is tested again after the
// first wait.
engine::Async<void> Place::ShowLevel() {
  if (!levelBadge) co_return;
  // The order protects the last test: once the place is neither empty nor holds a box, Bird cannot
  // be null.
  if (IsEmpty() || Box || Bird->ID.empty()) {
    levelBadge->SetActive(false);
    if (badgeText) badgeText->text.clear();
    co_return;
  }
  levelBadge->SetActive(true);
  BirdTable* birds = co_await ResourceStation::Instance().LoadJson<BirdTable>();
  if (!Bird) co_return;  // the bird left while the table loaded
  // Copied out while the bird is known to be there; the steps after the later waits use this text
  // and do not touch Bird.
  const std::string level = std::to_string(birds->Level(Bird->ID));
  if (badgeText) {
    // Loaded just the first time the badge shows a number, then kept in its style.
    if (!badgeText->style.font) badgeText->style.font = co_await LoadNumberFont();
    badgeText->text = level;
  }
  LevelColorTable* colors = co_await ResourceStation::Instance().LoadJson<LevelColorTable>();
  if (badgeBackground) badgeBackground->color = colors->PlaceColor(level);
  // The number in whichever ink reads on the level's colour: dark on light, white on dark.
  if (badgeText) badgeText->style.color = colors->DigitColor(level);
}

// Refills one member and returns a reference to it, so the result changes with the next call; copy
// it to keep it.
const PlaceSaveState& Place::PlaceSaveStateNow() {
  PlaceSaveStateTemp.BirdID = Bird ? Bird->ID : std::string();
  PlaceSaveStateTemp.BoxType = Box ? Box->BoxType : eBoxType::None;
  return PlaceSaveStateTemp;
}

// Idle and TutorialIdle are separate states, so a bird satisfies at most one of these two tests,
// and a place without a bird satisfies neither.
bool Place::HasIdleBird() const { return Bird && Bird->GetNowState() == eBirdState::Idle; }
bool Place::HasTutoriaIdleBird() const { return Bird && Bird->GetNowState() == eBirdState::TutorialIdle; }

}  // namespace game
