#pragma once
// Several scoped handles of one kind held together (the pending timers of a HUD bar, the
// growth routines of the board). Adding one first lets go of those that have ended, so
// the list holds what still runs and stays small; dropping the list stops them all.
#include <algorithm>
#include <cstddef>
#include <vector>

namespace engine {

template <class Scoped>
class ScopedList {
 public:
  void Add(Scoped item) {
    std::erase_if(items_, [](const Scoped& s) { return !s.IsActive(); });
    items_.push_back(std::move(item));
  }
  // Stops every one of them now.
  void Clear() { items_.clear(); }
  size_t ActiveCount() const {
    return static_cast<size_t>(
        std::count_if(items_.begin(), items_.end(), [](const Scoped& s) { return s.IsActive(); }));
  }

 private:
  std::vector<Scoped> items_;
};

}  // namespace engine
