/*
 * Carries platform events to the listeners. Post queues an event, Dispatch delivers the queue in
 * order, and Quit skips the queue.
 */
#include "engine/platform/Lifecycle.h"

#include "engine/core/Log.h"

namespace engine {

void Lifecycle::Fail(std::string reason) {
  if (HasFailed()) return;
  // A blank reason gets a stock text, since HasFailed reads an empty failure_ as no failure.
  failure_ = reason.empty() ? "the game cannot run" : std::move(reason);
  Log::Error(failure_);
}

void Lifecycle::Post(LifecycleEvent e) {
  if (e == LifecycleEvent::Quit) {
    Deliver(e);
    return;
  }
  queue_.push_back(e);
}

void Lifecycle::Dispatch() {
  // Swapped out first, so an event a listener posts during delivery joins queue_ for the next
  // Dispatch and leaves this loop's vector alone.
  delivering_.swap(queue_);
  for (LifecycleEvent e : delivering_) Deliver(e);
  delivering_.clear();
}

void Lifecycle::Deliver(LifecycleEvent e) {
  switch (e) {
    case LifecycleEvent::Pause:
    case LifecycleEvent::Resume: {
      const bool paused = e == LifecycleEvent::Pause;
      // Set before the listeners are told, so IsPaused already agrees with the call they receive.
      paused_ = paused;
      listeners_.ForEach([paused](ILifecycleListener& l) { l.OnApplicationPause(paused); });
      break;
    }
    case LifecycleEvent::FocusGained:
    case LifecycleEvent::FocusLost: {
      const bool focused = e == LifecycleEvent::FocusGained;
      listeners_.ForEach([focused](ILifecycleListener& l) { l.OnApplicationFocus(focused); });
      break;
    }
    case LifecycleEvent::Quit:
      // A second Quit is ignored, so listeners hear OnApplicationQuit once.
      if (quit_) return;
      quit_ = true;
      listeners_.ForEach([](ILifecycleListener& l) { l.OnApplicationQuit(); });
      break;
  }
}

}  // namespace engine
