/*
 * Walks the board read-only and returns a text for the first rule that fails, or nothing when all
 * hold. Money and the spawner come first because they need no board; then each place is checked on
 * its own, and the track as a whole comes last. The place checks go from a place to its bird and
 * runner, the track check goes back from the runners to the birds, so a broken link shows up from
 * either end.
 */
#include "game/board/BoardInvariants.h"

#include <algorithm>

#include "game/birds/Bird.h"
#include "game/birds/states/ABirdState.h"
#include "game/board/BirdCloner.h"
#include "game/board/Box.h"
#include "game/board/Place.h"
#include "game/board/PlaceGroup.h"
#include "game/core/BigFloat.h"
#include "game/track/BirdFly.h"
#include "game/track/BirdFlyGroup.h"

namespace game {

namespace {

std::string Broken(const char* invariant, const std::string& detail) {
  return std::string("board invariant broken: ") + invariant + ": " + detail;
}

std::string PlaceName(const Place& place) { return "place " + std::to_string(place.PlaceID); }
// A bird or box may have a null place pointer, which is itself a fault to report, so the message
// must cope with it.
std::string PlaceName(const Place* place) { return place ? PlaceName(*place) : std::string("no place"); }

// Used only inside a failure message, so it must work on a machine that has no current state as
// well.
std::string CurrentStateName(const BirdStateContext& machine) {
  const ABirdState* current = machine.BirdState();
  return current ? "its state is " + std::string(BirdStateName(current->State())) : "no state";
}

// Compares by pointer, so two runners with the same ID still count as different.
bool OnTrack(const BirdFlyGroup& track, const BirdFly* runner) {
  return std::find(track.BirdFlies.begin(), track.BirdFlies.end(), runner) != track.BirdFlies.end();
}

}  // namespace

// Each part may be null, and the checks that need it are then skipped, so a caller can hand in
// just the piece it wants tested.
std::optional<std::string> BoardInvariants::FirstBroken(const Parts& parts) {
  // Zero passes; only a sum below zero breaks the rule.
  if (parts.money && parts.money->Sign() < 0)
    return Broken("money is never negative", "money is " + parts.money->ToString());
  if (parts.cloner && parts.cloner->BirdClonerStateContext &&
      !parts.cloner->BirdClonerStateContext->ReportsCurrentState())
    return Broken("a machine's state acts on its owner", "the box spawner's current state was made for another object");
  // Without a board the track is not checked either, since runners can only be matched to birds
  // that stand on places.
  if (!parts.board) return std::nullopt;
  const PlaceGroup& board = *parts.board;
  for (size_t i = 0; i < board.Places.size(); ++i) {
    // Both checks dereference the entry directly, so Places must hold no null pointers. The
    // place's own links are tested before its bird's runner, so the more basic break is the one
    // reported.
    if (auto broken = CheckPlace(*board.Places[i], i)) return broken;
    if (auto broken = CheckGhost(*board.Places[i], parts.track)) return broken;
  }
  return parts.track ? CheckRunners(board, *parts.track) : std::nullopt;
}

// A place and what stands on it agree: its bird or box names it as its place and hangs
// under it, and it never holds both.
std::optional<std::string> BoardInvariants::CheckPlace(const Place& place, size_t index) {
  // Other messages and the save records use PlaceID to tell places apart, so it must equal the
  // index: the place at index 4 has to be numbered 4.
  if (place.PlaceID != int(index))
    return Broken("places are numbered in board order",
                  "the place at index " + std::to_string(index) + " is numbered " + std::to_string(place.PlaceID));
  if (place.Bird && place.Box) return Broken("one thing per place", PlaceName(place) + " holds a bird and a box");
  if (const Bird* bird = place.Bird) {
    if (bird->Place != &place)
      return Broken("a place's bird points back at it",
                    PlaceName(place) + " holds " + bird->ID + ", whose place is " + PlaceName(bird->Place));
    // The back pointer and the parent in the scene are set in separate steps when a bird moves, so
    // one can be right while the other is wrong.
    if (bird->Object().Parent() != &place.Object())
      return Broken("a place's bird stands on it", PlaceName(place) + "'s " + bird->ID + " hangs under another object");
    // A bird whose machine has not been made yet passes; the test is only for a machine whose
    // state belongs to another object.
    if (bird->BirdStateContext && !bird->BirdStateContext->ReportsCurrentState())
      return Broken("a machine's state acts on its owner", PlaceName(place) + "'s " + bird->ID +
                                                               " runs a state made for another bird (" +
                                                               CurrentStateName(*bird->BirdStateContext) + ")");
  }
  if (const Box* box = place.Box) {
    if (box->Place != &place)
      return Broken("a place's box points back at it",
                    PlaceName(place) + " holds a box whose place is " + PlaceName(box->Place));
    if (box->BoxStateContext && !box->BoxStateContext->ReportsCurrentState())
      return Broken("a machine's state acts on its owner",
                    PlaceName(place) + "'s box runs a state made for another box");
  }
  return std::nullopt;
}

// A bird in a running state is a ghost with its runner on the track; any other bird has
// no runner.
std::optional<std::string> BoardInvariants::CheckGhost(const Place& place, const BirdFlyGroup* track) {
  const Bird* bird = place.Bird;
  if (!bird) return std::nullopt;
  const eBirdState state = bird->GetNowState();
  // A lambda, so that the text is built only once a rule has failed; the passing case runs every
  // frame and should allocate nothing.
  const auto who = [&] { return PlaceName(place) + "'s " + bird->ID + " (" + std::string(BirdStateName(state)) + ")"; };
  // The state and the runner pointer must agree both ways: a running state without a runner fails
  // here, a runner without a running state fails in the next test.
  if (HasRunner(state) && !bird->BirdFly) return Broken("every ghost has its runner", who() + " has no runner");
  if (!HasRunner(state) && bird->BirdFly)
    return Broken("only a ghost has a runner", who() + " has a runner but is in no running state");
  // Having a runner is not enough when a track is given: a pointer to one that has left the track
  // also counts as broken.
  if (bird->BirdFly && track && !OnTrack(*track, bird->BirdFly))
    return Broken("every ghost has its runner", who() + "'s runner is not on the track");
  return std::nullopt;
}

// Every runner on the track belongs to one bird on the board, and the count the track
// keeps (markers, the runners label, the room left) is the number of runners.
std::optional<std::string> BoardInvariants::CheckRunners(const PlaceGroup& board, const BirdFlyGroup& track) {
  // The count is kept apart from the list, so adding or removing a runner must change both: a
  // count of 3 with two runners in the list fails here.
  if (track.nowRunPlaceCount != int(track.BirdFlies.size()))
    return Broken("the runner count is the runners", "nowRunPlaceCount is " + std::to_string(track.nowRunPlaceCount) +
                                                         " with " + std::to_string(track.BirdFlies.size()) +
                                                         " runners on the track");
  // Counts birds that have a runner, not distinct runners, so two birds with the same one add 2.
  size_t ghosts = 0;
  for (const Place* p : board.Places) ghosts += p->Bird && p->Bird->BirdFly ? 1 : 0;
  for (size_t i = 0; i < track.BirdFlies.size(); ++i) {
    const BirdFly* runner = track.BirdFlies[i];
    const bool owned = std::any_of(board.Places.begin(), board.Places.end(),
                                   [runner](const Place* p) { return p->Bird && p->Bird->BirdFly == runner; });
    if (!owned)
      return Broken("every runner has its ghost", "runner " + std::to_string(i) + " (" +
                                                      (runner ? runner->ID : "none") + ") has no bird on the board");
  }
  // Catches what the loop lets through. If two birds point at the one runner on the track, that
  // runner has an owner, yet there are 2 ghosts for 1 runner. A null entry in the list also finds
  // an "owner" in any bird without a runner, but adds no ghost, so the numbers differ here.
  if (ghosts != track.BirdFlies.size())
    return Broken("every runner has its ghost",
                  std::to_string(ghosts) + " ghosts share " + std::to_string(track.BirdFlies.size()) + " runners");
  return std::nullopt;
}

}  // namespace game
