#pragma once
// Application lifecycle events from the platform: the window (minimise, restore, focus,
// close) or the harness (pause, resume, focus, blur, quit). Queued and delivered in the
// platform-events stage; Quit is delivered at once, since nothing may come after it.
#include <string>
#include <vector>

#include "engine/core/CurrentInstance.h"

#include "engine/core/SafeList.h"

namespace engine {

enum class LifecycleEvent { Pause, Resume, FocusGained, FocusLost, Quit };

class ILifecycleListener {
 public:
  virtual ~ILifecycleListener() = default;
  virtual void OnApplicationPause(bool paused) { (void)paused; }
  virtual void OnApplicationFocus(bool focused) { (void)focused; }
  virtual void OnApplicationQuit() {}
};

class Lifecycle : public CurrentInstance<Lifecycle> {
 public:
  void Add(ILifecycleListener& l) { listeners_.Add(&l); }
  void Remove(ILifecycleListener& l) { listeners_.Remove(&l); }
  void Post(LifecycleEvent e);
  void Dispatch();
  bool IsPaused() const { return paused_; }
  bool QuitRequested() const { return quit_; }
  // The game asks the platform to end it (the player chose to leave). The window closes
  // and the harness ends its run, each delivering the quit event (the save on quit) as
  // when the player closes the window.
  void RequestQuit() { quitAsked_ = true; }
  bool QuitAsked() const { return quitAsked_; }
  // The game asks to be started again from what it keeps on disk (a save it took in from
  // elsewhere): the window and the harness drop the running game without its save on quit,
  // which would write the old game's board over the new save, and start a new one.
  void RequestRestart() { restartAsked_ = true; }
  bool RestartAsked() const { return restartAsked_; }
  // The game gives up because it cannot run (its asset catalog is missing): the reason is
  // logged once as an error; the window shows it and closes, the harness ends the run
  // with status 2. Only the first reason counts.
  void Fail(std::string reason);
  bool HasFailed() const { return !failure_.empty(); }
  const std::string& Failure() const { return failure_; }

 private:
  void Deliver(LifecycleEvent e);
  SafeList<ILifecycleListener> listeners_;
  std::vector<LifecycleEvent> queue_;
  std::vector<LifecycleEvent> delivering_;
  bool paused_ = false;
  bool quit_ = false;
  bool quitAsked_ = false;
  bool restartAsked_ = false;
  std::string failure_;
};

}  // namespace engine
