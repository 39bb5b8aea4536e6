/*
 * Ties a table entry to one owner by storing the table's serial and the entry's handle, then
 * finding the table again at each use. Serial zero means nothing is held, so an empty, moved-from
 * or reset owner touches no table.
 */
#include "engine/sched/ScopedHandle.h"

#include <utility>

#include "engine/sched/Scheduler.h"
#include "engine/sched/Timers.h"

namespace engine {

template <class Table, class H>
ScopedHandle<Table, H>::ScopedHandle(const Table& table, H handle)
    : table_(handle.Valid() ? table.Serial() : 0), handle_(handle) {}

template <class Table, class H>
ScopedHandle<Table, H>::ScopedHandle(ScopedHandle&& other) noexcept
    : table_(std::exchange(other.table_, 0)), handle_(std::exchange(other.handle_, {})) {}

template <class Table, class H>
ScopedHandle<Table, H>& ScopedHandle<Table, H>::operator=(ScopedHandle&& other) noexcept {
  // Without this test a self-move would cancel the entry it should keep.
  if (this != &other) {
    Reset();
    table_ = std::exchange(other.table_, 0);
    handle_ = std::exchange(other.handle_, {});
  }
  return *this;
}

template <class Table, class H>
Table* ScopedHandle<Table, H>::Owner() const {
  return table_ ? Table::Find(table_) : nullptr;
}

template <class Table, class H>
void ScopedHandle<Table, H>::Reset() {
  if (Table* t = Owner()) t->Cancel(handle_);
  table_ = 0;
  handle_ = {};
}

template <class Table, class H>
bool ScopedHandle<Table, H>::IsActive() const {
  const Table* t = Owner();
  return t && t->IsLive(handle_);
}

// Cancel and IsLive are called on the tables, so both types must be complete here.
template class ScopedHandle<Scheduler, RoutineHandle>;
template class ScopedHandle<TimerQueue, TimerHandle>;

}  // namespace engine
