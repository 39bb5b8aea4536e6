#pragma once
// A button for the rows of a scrolling list. The list takes a drag from the button, which
// would normally let go of it; this one keeps its pressed look until it is clicked (the
// list's DragScroll_Stan clicks it when the drag hardly moved the list) or the drag ends
// without a click.
#include "engine/ui/Button.h"

namespace game {

class Button_Stan : public engine::Button {
 public:
  // Ignored while a drag is under way: the press is then released by the click, or by
  // LetGo when no click comes. A plain tap lets go as any button does.
  void OnPointerUp(engine::PointerEventData& e) override;
  // The pressed look goes first, then the listeners run.
  void OnPointerClick(engine::PointerEventData& e) override;
  // A drag that scrolled the list too far to count as a tap ends the press unclicked.
  void LetGo() { ReleasePress(); }
};

}  // namespace game
