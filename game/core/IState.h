#pragma once
// The shape of every state machine of the game: a context holds one fresh state object
// at a time; switching ends the old state, then starts the new one. The typed machines
// (StateContext.h) are built on this one handshake.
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
  IStateContext() = default;
  IStateContext(const IStateContext&) = delete;
  IStateContext& operator=(const IStateContext&) = delete;
  // What a state started is stopped when its machine goes: the current state is ended.
  virtual ~IStateContext();

  // Ends the current state (if any), then installs and starts the new one (if any).
  void SetState(std::unique_ptr<IState> state);
  void StateUpdate();
  // Ends the current state and leaves the machine without one.
  void End() { SetState(nullptr); }
  IState* State() const { return state_.get(); }

 protected:
  // Runs f with every state retired meanwhile kept alive until f has returned: a state
  // often switches the machine from inside its own step or handler.
  template <class F>
  void Step(F&& f) {
    ++depth_;
    f();
    if (--depth_ == 0) retired_.clear();
  }

 private:
  std::unique_ptr<IState> state_;
  std::vector<std::unique_ptr<IState>> retired_;
  int depth_ = 0;
};

}  // namespace game
