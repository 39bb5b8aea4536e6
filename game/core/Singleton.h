#pragma once
// Plain services: one instance of T, made with T's parameterless constructor on first
// access and kept for the process. Every instance can be reset (the harness restarts
// the game inside one process, and tests start from nothing).
#include <memory>
#include <vector>

namespace game {

class SingletonRegistry {
 public:
  using Reset = void (*)();
  static void Add(Reset reset);
  // Drops every plain service and forgets every scene service.
  static void ResetAll();
};

template <class T>
class Singleton {
 public:
  static T& Instance() {
    if (!instance_) {
      instance_.reset(new T());
      if (!registered_) {
        SingletonRegistry::Add(&ResetInstance);
        registered_ = true;
      }
    }
    return *instance_;
  }
  static bool HasInstance() { return instance_ != nullptr; }
  static void ResetInstance() { instance_.reset(); }

 protected:
  Singleton() = default;
  ~Singleton() = default;

 private:
  static inline std::unique_ptr<T> instance_;
  static inline bool registered_ = false;
};

}  // namespace game
