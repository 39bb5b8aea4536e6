#pragma once
// The owner of one entry of a table that runs things later: a routine of the Scheduler or
// a one-shot timer of the TimerQueue. The entry is cancelled when its owner lets go: the
// handle is destroyed, reset, or given another entry. So a component or a state keeps its
// routines and timers in members of these types and writes no cancellation of its own;
// when it goes, they go. Move-only: a move hands the entry to the new owner. A handle
// whose table has gone does nothing (the entry went with it), and a table is found by a
// serial number never reused, so a stale handle cannot reach the next engine's table.
//
// The table gives `Serial()`, `static Find(serial)`, `Cancel(handle)` and
// `IsLive(handle)`; the two owners are instantiated once, in ScopedHandle.cpp.
#include <cstdint>

namespace engine {

template <class Table, class H>
class [[nodiscard]] ScopedHandle {
 public:
  ScopedHandle() = default;
  ScopedHandle(const Table& table, H handle);
  ~ScopedHandle() { Reset(); }
  ScopedHandle(ScopedHandle&& other) noexcept;
  // Cancels the entry held so far, then takes over the other's.
  ScopedHandle& operator=(ScopedHandle&& other) noexcept;
  ScopedHandle(const ScopedHandle&) = delete;
  ScopedHandle& operator=(const ScopedHandle&) = delete;

  // Cancels the entry now, if it is still live; the handle then holds nothing.
  void Reset();
  // The routine still runs; the timer has yet to run.
  bool IsActive() const;
  H Handle() const { return handle_; }

 private:
  Table* Owner() const;

  uint64_t table_ = 0;  // the serial of the table that keeps the entry
  H handle_;
};

}  // namespace engine
