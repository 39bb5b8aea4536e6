#pragma once
// The shape of every state machine of the game: a context holds one fresh state object
// at a time; switching ends the old state, then starts the new one.
#include <cstddef>
#include <memory>
#include <vector>

namespace game {

// The owner a state acts on; a marker with no operations.
class IStateObject {
 public:
  virtual ~IStateObject() = default;
};

class IState {
 public:
  explicit IState(IStateObject* stateObject) : StateObject(stateObject) {}
  virtual ~IState() = default;
  // Every entry makes a fresh state object; their memory is recycled (main thread only),
  // so machines that switch all the time (a runner at every bend) allocate nothing once
  // warmed up.
  static void* operator new(std::size_t size);
  static void operator delete(void* p, std::size_t size);
  virtual void StateStart() = 0;
  virtual void StateUpdate() = 0;
  virtual void StateEnd() = 0;

  IStateObject* StateObject;
};

class IStateContext {
 public:
  virtual ~IStateContext() = default;

  // Ends the current state (if any), then installs and starts the new one (if any).
  void SetState(std::unique_ptr<IState> state);
  void StateUpdate();
  IState* State() const { return state_.get(); }

 protected:
  // Runs f with every state retired meanwhile kept alive until f has returned.
  template <class F>
  void Step(F&& f) {
    ++depth_;
    f();
    if (--depth_ == 0) retired_.clear();
  }
  // Makes state current without ending or starting anything (the caller does).
  void Install(std::unique_ptr<IState> state) {
    if (state_) retired_.push_back(std::move(state_));
    state_ = std::move(state);
  }

 private:
  // A state often switches the machine from inside its own step; it is kept alive until
  // that step has returned.
  std::unique_ptr<IState> state_;
  std::vector<std::unique_ptr<IState>> retired_;
  int depth_ = 0;
};

}  // namespace game
