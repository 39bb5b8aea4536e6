#pragma once
// A list of observers: Register ignores duplicates, Notify calls them synchronously in
// registration order. Observers may leave during a notification.
#include <algorithm>
#include <vector>

namespace game {

template <class Observer>
class ObserverList {
 public:
  void Register(Observer* o) {
    if (o && std::find(list_.begin(), list_.end(), o) == list_.end()) list_.push_back(o);
  }
  void UnRegister(Observer* o) { std::erase(list_, o); }
  template <class Call>
  void Notify(Call&& call) {
    for (size_t i = 0; i < list_.size(); ++i) call(*list_[i]);
  }
  size_t Count() const { return list_.size(); }

 private:
  std::vector<Observer*> list_;
};

}  // namespace game
