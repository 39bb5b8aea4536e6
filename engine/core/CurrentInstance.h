#pragma once
// The module instance of the running engine, reachable as T::Current(). Each engine module
// derives from this: constructing one makes it current, destroying it restores the one
// before, so a test may make a module of its own inside a running engine.
namespace engine {

template <class T>
class CurrentInstance {
 public:
  static T* Current() { return current_; }

 protected:
  CurrentInstance() : previous_(current_) { current_ = static_cast<T*>(this); }
  ~CurrentInstance() { current_ = previous_; }
  CurrentInstance(const CurrentInstance&) = delete;
  CurrentInstance& operator=(const CurrentInstance&) = delete;

 private:
  T* previous_;
  static inline T* current_ = nullptr;
};

}  // namespace engine
