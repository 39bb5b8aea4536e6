/*
 * Classifies state values: a name for each, and two yes-or-no questions whose switches list only
 * the yes cases. A state added to the enum answers no to both until it is listed here, while a
 * missing name stops the build.
 */
#include "game/birds/eBirdState.h"

#include <iterator>

namespace game {

std::string_view BirdStateName(eBirdState state) {
  // Indexed by the enum's value, so the order must match: Running is 11 and reads names[11].
  static constexpr std::string_view names[] = {
      "None",
      "Idle",
      "Drag",
      "CheckPlace",
      "CheckBox",
      "CheckBird",
      "MoveToPlace",
      "Merging",
      "Sell",
      "StartRun",
      "RecoverRun",
      "Running",
      "RunDrag",
      "RunCheckPlace",
      "RunCheckBird",
      "RunMoveToPlace",
      "RunMerging",
      "RunSell",
      "EndRun",
      "TutorialIdle",
      "TutorialDrag",
      "TutorialCheckPlace",
      "TutorialCheckBird",
      "TutorialMoveToPlace",
      "TutorialMerging",
      "TutorialStartRun",
      "TutorialRecoverRun",
      "TutorialRunning",
      "TutorialRunDrag",
      "TutorialRunCheckPlace",
      "TutorialRunCheckBird",
      "TutorialRunMoveToPlace",
      "TutorialRunMerging",
      "TutorialEndRun",
  };
  // Checks the count only; two names in swapped order would pass.
  static_assert(std::size(names) == EnumCount<eBirdState>, "one name per bird state");
  const int i = static_cast<int>(state);
  // A value outside the enum, such as 34, gives "None" instead of an index past the table.
  return IsEnumValue<eBirdState>(i) ? names[i] : "None";
}

bool TakesPlace(eBirdState s) {
  switch (s) {
    case eBirdState::CheckBox:
    case eBirdState::CheckBird:
    case eBirdState::Merging:
    case eBirdState::RunCheckBird:
    case eBirdState::RunMerging:
    case eBirdState::TutorialCheckBird:
    case eBirdState::TutorialMerging:
    case eBirdState::TutorialRunCheckBird:
    case eBirdState::TutorialRunMerging: return true;
    default: return false;
  }
}

bool HasRunner(eBirdState s) {
  switch (s) {
    case eBirdState::Running:
    case eBirdState::RunDrag:
    case eBirdState::RunCheckPlace:
    case eBirdState::RunCheckBird:
    case eBirdState::RunMoveToPlace:
    case eBirdState::TutorialRunning:
    case eBirdState::TutorialRunDrag:
    case eBirdState::TutorialRunCheckPlace:
    case eBirdState::TutorialRunCheckBird:
    case eBirdState::TutorialRunMoveToPlace: return true;
    // RunSell and RunMerging answer no, though both follow a ghost.
    default: return false;
  }
}

}  // namespace game
