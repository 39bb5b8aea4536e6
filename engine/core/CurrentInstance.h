#pragma once
// The module instance of the running engine, reachable as T::Current(). Each engine module
// derives from this: constructing one makes it current, destroying it restores the one
// before, so a test may make a module of its own inside a running engine.
namespace engine {

template <class T>
class CurrentInstance {
 public:
  // The cast happens here, on use, not in the constructor: while T is still being built
  // its base cannot be cast to it yet.
  static T* Current() { return static_cast<T*>(current_); }

 protected:
  CurrentInstance() : previous_(current_) { current_ = this; }
  ~CurrentInstance() { current_ = previous_; }
  CurrentInstance(const CurrentInstance&) = delete;
  CurrentInstance& operator=(const CurrentInstance&) = delete;

 private:
  CurrentInstance* previous_;
  static inline CurrentInstance* current_ = nullptr;
};

}  // namespace engine
