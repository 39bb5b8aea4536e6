#include "game/ui/UiLineUp.h"

#include <string>

#include "engine/core/Log.h"

namespace game {

void UiLineUp::AddToLine(eUI ui, Entry entry) {
  actions.try_emplace(int(ui), std::move(entry));
  if (isLiningUp) return;
  isLiningUp = true;
  if (auto* s = engine::Scheduler::Current()) {
    waiting_ = true;
    wait_ = s->Start(WaitForFixedStep(this));
  }
}

// Every request of this frame is in by the next fixed step.
engine::Async<void> UiLineUp::WaitForFixedStep(UiLineUp* self) {
  co_await engine::WaitFixedStep{};
  self->waiting_ = false;
  self->ExecuteAction();
}

void UiLineUp::RemoveAction(eUI ui) {
  actions.erase(int(ui));
  if (showing_ == ui) showing_ = eUI::None;
  if (actions.empty()) {
    isLiningUp = false;
    waiting_ = false;
    wait_.Reset();
    return;
  }
  if (showing_ == eUI::None && !waiting_) ExecuteAction();
}

// Opens the first queued popup unless a queued one shows already: a popup queued behind
// an open one waits for it, whatever its value.
void UiLineUp::ExecuteAction() {
  if (actions.empty() || showing_ != eUI::None) return;
  auto& [value, entry] = *actions.begin();
  const eUI ui = eUI(value);
  showing_ = ui;
  if (!entry.action) {
    engine::Log::Error(std::string("popup ") + UIName(ui) + " has no open action: it cannot open");
    RemoveAction(ui);
    return;
  }
  open_.Reset();
  // The open runs at once; a popup that fails on the spot opens the next one from inside
  // it, and that one's routine is then the one to keep.
  const uint64_t attempt = ++attempts_;
  engine::Async<void> opening = Open(this, ui, entry.action, entry.args);
  if (auto* s = engine::Scheduler::Current(); s && attempt == attempts_ && opening.IsPending())
    open_ = s->Start(std::move(opening));
}

engine::Async<void> UiLineUp::Open(UiLineUp* self, eUI ui, PopShowAction action, PopupArgs args) {
  engine::Async<void> opening = action(std::move(args));
  if (co_await engine::Try(opening)) co_return;
  // The failing step (the template's load) has logged why; its entry goes, so that the
  // popups behind it still open.
  engine::Log::Info(std::string("popup ") + UIName(ui) + " did not open; the queue goes on");
  self->RemoveAction(ui);
}

std::vector<eUI> UiLineUp::Queued() const {
  std::vector<eUI> out;
  out.reserve(actions.size());
  for (const auto& [value, entry] : actions) out.push_back(eUI(value));
  return out;
}

}  // namespace game
