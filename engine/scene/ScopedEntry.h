#pragma once
// The owner of an entry in a list that a component keeps (the game's update loop): the
// entry leaves the list when its owner lets go — the handle is destroyed, reset, or given
// another entry. When the list's object went first, the list went with it and nothing is
// done. Move-only: a move hands the entry to the new owner.
#include <utility>

#include "engine/scene/Ref.h"

namespace engine {

template <class List, class Entry>
class [[nodiscard]] ScopedEntry {
 public:
  using Remove = void (List::*)(Entry*);

  ScopedEntry() = default;
  // The list's part: call this once the entry is in the list, with the list's own removal.
  ScopedEntry(List& list, Entry* entry, Remove remove) : list_(list), entry_(entry), remove_(remove) {}
  ~ScopedEntry() { Reset(); }
  ScopedEntry(ScopedEntry&& other) noexcept
      : list_(other.list_), entry_(std::exchange(other.entry_, nullptr)), remove_(other.remove_) {}
  // Takes over the other's entry. The entry held so far leaves the list first, unless it
  // is the same one in the same list (registered again): that one stays, where it is.
  ScopedEntry& operator=(ScopedEntry&& other) noexcept {
    if (this == &other) return *this;
    if (entry_ != other.entry_ || !(list_ == other.list_)) Reset();
    list_ = other.list_;
    entry_ = std::exchange(other.entry_, nullptr);
    remove_ = other.remove_;
    return *this;
  }
  ScopedEntry(const ScopedEntry&) = delete;
  ScopedEntry& operator=(const ScopedEntry&) = delete;

  // Takes the entry off the list now; the handle then holds nothing.
  void Reset() {
    if (Entry* entry = std::exchange(entry_, nullptr))
      if (List* list = list_.Get()) (list->*remove_)(entry);
  }
  // Holds an entry of a list that still lives.
  bool IsActive() const { return entry_ && list_.Get(); }

 private:
  Ref<List> list_;
  Entry* entry_ = nullptr;
  Remove remove_ = nullptr;
};

}  // namespace engine
