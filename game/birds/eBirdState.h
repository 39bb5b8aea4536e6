#pragma once
// Every state a bird can be in. The values are stable: tests and the harness read them.
#include <string_view>

#include "game/core/EnumTraits.h"

namespace game {

enum class eBirdState : int {
  None = 0,
  Idle = 1,
  Drag = 2,
  CheckPlace = 3,
  CheckBox = 4,
  CheckBird = 5,
  MoveToPlace = 6,
  Merging = 7,
  Sell = 8,
  StartRun = 9,
  RecoverRun = 10,
  Running = 11,
  RunDrag = 12,
  RunCheckPlace = 13,
  RunCheckBird = 14,
  RunMoveToPlace = 15,
  RunMerging = 16,
  RunSell = 17,
  EndRun = 18,
  TutorialIdle = 19,
  TutorialDrag = 20,
  TutorialCheckPlace = 21,
  TutorialCheckBird = 22,
  TutorialMoveToPlace = 23,
  TutorialMerging = 24,
  TutorialStartRun = 25,
  TutorialRecoverRun = 26,
  TutorialRunning = 27,
  TutorialRunDrag = 28,
  TutorialRunCheckPlace = 29,
  TutorialRunCheckBird = 30,
  TutorialRunMoveToPlace = 31,
  TutorialRunMerging = 32,
  TutorialEndRun = 33,
};
template <>
struct EnumTraits<eBirdState> {
  static constexpr eBirdState Last = eBirdState::TutorialEndRun;
};

std::string_view BirdStateName(eBirdState state);
// The states entered with a target place.
bool TakesPlace(eBirdState state);
// The states of a ghost: the bird stays on its place while its runner laps the track.
// The start of a run has no runner yet, the end of one none any more.
bool HasRunner(eBirdState state);

}  // namespace game
