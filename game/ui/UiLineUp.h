#pragma once
// The popup queue. Popups asked for at about the same time open one after another: the
// queue waits for the next fixed step, so that every request of the frame is in, then
// opens the lowest eUI. A queued popup keeps its entry while it shows and gives it back
// when it hides (RemoveAction); the next one opens then. A popup that cannot open (its
// template failed to load) loses its entry, so the popups behind it still come.
#include <any>
#include <cstdint>
#include <map>
#include <vector>

#include "engine/sched/Scheduler.h"
#include "engine/sched/ScopedRoutine.h"
#include "game/ui/eUI.h"

namespace game {

// What a popup's open action takes: whatever its Show needs, in the order it reads them.
using PopupArgs = std::vector<std::any>;
// A popup's static open action (PopShow): fetch the popup from the station and show it.
using PopShowAction = engine::Async<void> (*)(PopupArgs args);

class UiLineUp {
 public:
  struct Entry {
    PopShowAction action = nullptr;
    PopupArgs args;
  };

  UiLineUp() = default;
  UiLineUp(const UiLineUp&) = delete;
  UiLineUp& operator=(const UiLineUp&) = delete;

  bool isLiningUp = false;
  std::map<int, Entry> actions;  // by eUI value: the lowest opens first

  // Queues the popup; one already queued keeps its first arguments.
  void AddToLine(eUI ui, Entry entry);
  // Gives the entry back; the next queued popup opens when none of them shows.
  void RemoveAction(eUI ui);

  // The queued popups in the order they open.
  std::vector<eUI> Queued() const;
  // The queued popup that was opened and has not given its entry back yet, or None.
  eUI Showing() const { return showing_; }

 private:
  static engine::Async<void> WaitForFixedStep(UiLineUp* self);
  static engine::Async<void> Open(UiLineUp* self, eUI ui, PopShowAction action, PopupArgs args);
  void ExecuteAction();

  eUI showing_ = eUI::None;
  // Its routines end with the queue (the station's). They reach the queue itself only,
  // which outlives them.
  engine::ScopedRoutine wait_;
  engine::ScopedRoutine open_;
  uint64_t attempts_ = 0;
  bool waiting_ = false;  // for the fixed step that starts a run
};

}  // namespace game
