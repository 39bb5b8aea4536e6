// The board's contents: restoring them from the save and writing them back, the merge
// highlights, and the questions the tutorial asks about the board.
#include <string>

#include "engine/core/Format.h"
#include "engine/core/Log.h"
#include "game/birds/Bird.h"
#include "game/board/BirdCloner.h"
#include "game/board/Box.h"
#include "game/board/Place.h"
#include "game/board/PlaceGroup.h"
#include "game/core/Common.h"
#include "game/resources/ResourceStation.h"
#include "game/save/PlayerDataSystem.h"
#include "game/scene/GameSystem.h"
#include "game/tables/BirdTable.h"
#include "game/track/BirdFly.h"
#include "game/track/BirdFlyGroup.h"
#include "game/tutorial/TutorialSystem.h"

namespace game {

namespace {
// Null while the table is not loaded; each caller tests for that.
const BirdTable* Birds() { return ResourceStation::Instance().LoadedTable<BirdTable>(); }
}  // namespace

// A record naming a bird the table does not know leaves its place empty (one error line);
// the other places are restored as saved. Runners beyond the track's run places stand on
// their places (one error line for all of them).
void PlaceGroup::RecoverPlaceState() {
  PlayerDataSystem& players = PlayerDataSystem::Instance();
  const BirdTable* birds = Birds();
  const bool tutorialOver = TutorialSystem::Instance().HadTip(DragToTrack2);
  const BirdFlyGroup* track = GameSystem::Track();
  // Without a track there are no run places, so each saved runner stands on its place.
  int runPlacesLeft = track ? track->canRunPlaceCount : 0;
  std::string standing;
  for (size_t i = 0; i < Places.size(); ++i) {
    Place* place = Places[i];
    place->Object().SetName(std::to_string(i));
    const PlaceSaveState record = players.GetPlaceState(int(i));
    // A missing id and an empty one are treated alike: without a box, the place stays empty.
    const std::string id = record.BirdID.value_or("");
    // A box takes precedence over a bird, and its id is passed on without the table check made for
    // birds below.
    if (record.BoxType != eBoxType::None) {
      (void)place->CloneBox(record.BoxType, id, false);
    } else if (!id.empty()) {
      if (!birds || !birds->Contains(id)) {
        engine::Log::Error("place " + std::to_string(i) + " names the unknown bird '" + id + "'; it stays empty");
        continue;
      }
      bool isRun = record.IsRun;
      // Only runners reach the decrement, because && stops first for standing birds. With two run
      // places and runners saved on places 0, 3 and 5, the counter reads 2, 1, 0: the first two
      // run and the bird of place 5 stands. Unknown birds were skipped above and use up no run
      // place.
      if (isRun && runPlacesLeft-- <= 0) {
        isRun = false;
        standing += (standing.empty() ? "" : ", ") + std::to_string(i);
      }
      if (tutorialOver)
        (void)place->CloneBird(id, isRun, false);
      else
        (void)place->TutorialCloneBird(id, isRun, false);
    }
  }
  if (!standing.empty())
    engine::Log::Error(
        engine::Format("PlayerData.SceneDatas.{0}.PlaceState.IsRun: more runners than the track's {1} "
                       "run places; the birds of places {2} stand on their places",
                       GameSystem::NowStage(), track ? track->canRunPlaceCount : 0, standing));
}

void PlaceGroup::SetAllPlaces() {
  PlayerDataSystem& players = PlayerDataSystem::Instance();
  for (const Place* p : Places) {
    // The box is tested before the bird, since a place with a box and no bird would otherwise be
    // saved as empty.
    if (p->Box) {
      players.SetPlaceStateForBox(p->PlaceID, p->Box->BoxType, p->Box->BirdID, false);
    } else if (!p->Bird) {
      players.SetPlaceStateEmpty(p->PlaceID, false);
    } else if (const BirdFly* runner = p->Bird->BirdFly) {
      // A runner is saved with its own position on the track, not that of the place it belongs to.
      const engine::Vec3 at = runner->Object().Position();
      const BirdFlySaveState fly{{at.x, at.y}, {0, 0, runner->Object().Rotation()}, runner->GetState()};
      players.SetPlaceStataRun(p->PlaceID, p->Bird->ID, fly, false);
    } else {
      players.SetPlaceStateForBird(p->PlaceID, p->Bird->ID, false, false);
    }
  }
}

// A bird with no next one in the table cannot merge, so nothing is highlighted for it. samePlace
// is left out so that a bird does not point at itself.
void PlaceGroup::ShowSameIDPlaceTips(const std::string& id, const Place* samePlace) {
  const BirdTable* birds = Birds();
  if (!birds || birds->Next(id) == BirdTable::NoNext) return;
  for (Place* p : Places)
    if (p != samePlace && p->Bird && p->Bird->ID == id && CanMergeState(*p->Bird)) p->ShowSameID();
}

void PlaceGroup::ShowPlaceMergeTips(const Bird& bird) {
  ShowSameIDPlaceTips(bird.ID, bird.Place);
  // The place is looked up from where the bird's visual is drawn, while bird.Place remains the
  // place it came from.
  Place* target = GetOnPlace(*bird.hitArea, bird.visual->Position());
  const BirdTable* birds = Birds();
  if (!target || target == bird.Place || !target->Bird || target->Bird->ID != bird.ID || !birds) return;
  // The target has already been given the same-ID look by the call above, so its stronger mark has
  // to come second.
  if (birds->Next(bird.ID) != BirdTable::NoNext && CanMergeState(*target->Bird)) target->ShowMergeTarget();
}

std::optional<std::string> PlaceGroup::Stage2ndBird() const {
  const BirdTable* birds = Birds();
  return birds ? birds->Stage2ndBird(GameSystem::NowStage()) : std::nullopt;
}

void PlaceGroup::NewBox() {
  BirdCloner* cloner = GameSystem::Cloner();
  const std::optional<std::string> id = Stage2ndBird();
  // Place 2 is read below, so the board needs at least three places. It is preferred, then place
  // 1; with both taken no box is made.
  if (!cloner || !id || Places.size() < 3) return;
  if (Places[2]->IsEmpty())
    cloner->TutorialCloneBox(eBoxType::Tutorial, *id, 2);
  else if (Places[1]->IsEmpty())
    cloner->TutorialCloneBox(eBoxType::Tutorial, *id, 1);
}

// The tutorial box has landed: the hand taps at it until the player opens it.
void PlaceGroup::OpenBall() {
  // With no box on the board this is the zero vector, and the tip would show at (0.25, 1). For a
  // box position of (1.5, 2) the tip goes to (1.75, 3).
  const engine::Vec3 box = FingerPositionWithBox();
  TutorialSystem::Instance().ShowTip(eFeatureTip::OpenBox, {box.x + 0.25f, box.y + 1.0f, 0});
}

// Build calls this after the contents are restored, so NewBox chooses among places that already
// hold their saved birds and boxes.
void PlaceGroup::SetTutorial() {
  TutorialSystem& tutorial = TutorialSystem::Instance();
  tutorial.SetAction(eFeatureTip::NewBox, [this] { NewBox(); });
  tutorial.SetAction(eFeatureTip::OpenBox, [this] { OpenBall(); });
}

// Takes the first bird in place order. The zero vector returned when there is none is also a valid
// position, so a caller that must tell them apart has to check for a bird first.
engine::Vec3 PlaceGroup::FingerPositionWithBird() const {
  for (const Place* p : Places)
    if (p->HasBird()) return p->Finger_Position();
  return {};
}

engine::Vec3 PlaceGroup::FingerPositionWithBox() const {
  for (const Place* p : Places)
    if (p->HasBox()) return p->OpenBox_Position();
  return {};
}

engine::Vec3 PlaceGroup::ClickPositionWithBird() const {
  for (const Place* p : Places)
    if (p->HasBird()) return p->Click_Position();
  return {};
}

engine::Vec3 PlaceGroup::MaxrBirdFinger_Position() const {
  const BirdTable* birds = Birds();
  int best = 0, index = 0;
  for (size_t i = 0; i < Places.size(); ++i) {
    const Place* p = Places[i];
    if (!birds || !p->HasIdleBird()) continue;
    // The strict comparison keeps the earliest of equals: idle birds of levels 3, 5 and 5 on
    // places 0 to 2 give place 1. With no idle bird, or no table, index stays 0 and the first
    // place is used.
    if (const int level = birds->Level(p->Bird->ID); level > best) best = level, index = int(i);
  }
  if (Places.empty()) return {};
  engine::Vec3 at = Places[size_t(index)]->Finger_Position();
  at.z = 0;
  return at;
}

bool PlaceGroup::HasAnyIdleBird() const {
  for (const Place* p : Places)
    if (p->HasIdleBird()) return true;
  return false;
}

Place* PlaceGroup::MinimumBird(bool tutorialIdleOnly) const {
  const BirdTable* birds = Birds();
  Place* best = nullptr;
  int lowest = 0;
  for (Place* p : Places) {
    if (!birds || !p->HasBird() || (tutorialIdleOnly && !p->HasTutoriaIdleBird())) continue;
    const int level = birds->Level(p->Bird->ID);
    // Testing best for null accepts the first candidate whatever its level, so lowest needs no
    // special start value. Levels 4, 2, 2 give the second place; no candidate gives null.
    if (!best || level < lowest) best = p, lowest = level;
  }
  return best;
}

Place* PlaceGroup::GetPlaceWithMinimumBird() const { return MinimumBird(false); }
// Despite the name, this considers birds that pass HasTutoriaIdleBird, not those that HasIdleBird
// finds.
Place* PlaceGroup::GetPlaceWithMinimumIdleBird() const { return MinimumBird(true); }

// Moves birds into the tutorial counterpart of their state. A bird in another state keeps it and
// gets an error line, so a second call in a row changes nothing and logs each bird already
// switched.
void PlaceGroup::ChangeAllBirdState() {
  for (Place* p : Places) {
    if (!p->Bird) continue;
    switch (p->Bird->GetNowState()) {
      case eBirdState::Running: p->Bird->SetState(eBirdState::TutorialRunning); break;
      case eBirdState::MoveToPlace: p->Bird->SetState(eBirdState::TutorialMoveToPlace); break;
      case eBirdState::Idle: p->Bird->SetState(eBirdState::TutorialIdle); break;
      default:
        engine::Log::Error("place " + p->Object().Name() +
                           ", Rat.RatNowState = " + std::string(BirdStateName(p->Bird->GetNowState())));
    }
  }
}

// Turns tutorial running and idle back into their normal states; a bird already in a normal state
// is left as it is and logged.
void PlaceGroup::UndoAllBirdState() {
  for (Place* p : Places) {
    if (!p->Bird) continue;
    switch (p->Bird->GetNowState()) {
      case eBirdState::TutorialRunning: p->Bird->SetState(eBirdState::Running); break;
      case eBirdState::TutorialIdle: p->Bird->SetState(eBirdState::Idle); break;
      default:
        engine::Log::Error("place " + p->Object().Name() +
                           ", Rat.RatNowState = " + std::string(BirdStateName(p->Bird->GetNowState())));
    }
  }
}

void PlaceGroup::RefreshHaveBirdFly(bool haveRatRun) {
  const BirdFlyGroup* track = GameSystem::Track();
  // The flag alone is not enough: the tip is touched only when the track itself confirms the run
  // count.
  if (haveRatRun && track && track->IsRunCountGE2()) TutorialSystem::Instance().TouchTip(RunCountGE2);
}

}  // namespace game
