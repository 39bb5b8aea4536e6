#pragma once
// Work handed to the main thread from other threads (an ads provider's callbacks, finished
// background loads). Drained once per frame at the start of the tick.
#include <functional>
#include <mutex>
#include <vector>

namespace engine {

class MainThreadQueue {
 public:
  void Post(std::function<void()> work);
  // Runs everything posted before the call; work posted while draining waits a frame.
  void Drain();
  bool Empty() const;

 private:
  mutable std::mutex mutex_;
  std::vector<std::function<void()>> pending_;
  std::vector<std::function<void()>> running_;
};

}  // namespace engine
