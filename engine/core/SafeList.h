#pragma once
// A list of registered pointers that may change while it is walked: entries removed
// during a walk are skipped and swept out after it, entries added are walked from the
// next walk on. No allocation once the list has grown to its working size.
#include <algorithm>
#include <vector>

namespace engine {

template <class T>
class SafeList {
 public:
  void Add(T* item) {
    if (std::find(items_.begin(), items_.end(), item) == items_.end()) items_.push_back(item);
  }
  void Remove(T* item) {
    auto it = std::find(items_.begin(), items_.end(), item);
    if (it == items_.end()) return;
    if (walking_ > 0) {
      *it = nullptr;
      dirty_ = true;
    } else {
      items_.erase(it);
    }
  }
  template <class F>
  void ForEach(F&& visit) {
    ++walking_;
    const size_t count = items_.size();
    for (size_t i = 0; i < count; ++i)
      if (T* item = items_[i]) visit(*item);
    if (--walking_ == 0 && dirty_) {
      std::erase(items_, nullptr);
      dirty_ = false;
    }
  }
  size_t Size() const { return items_.size(); }
  const std::vector<T*>& Items() const { return items_; }
  void Clear() { items_.clear(); }

 private:
  std::vector<T*> items_;
  int walking_ = 0;
  bool dirty_ = false;
};

}  // namespace engine
