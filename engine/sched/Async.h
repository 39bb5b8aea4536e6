#pragma once
// Async<T>: the result of an operation that may wait (an asset or table load). The body
// runs eagerly, so when nothing has to be waited for it completes inside the caller's
// frame, and code that awaits it continues without a suspension.
//
// An Async that is dropped while it still waits keeps running to its end (fire and
// forget); one dropped while it is being awaited goes down with its awaiter.
#include <coroutine>
#include <exception>
#include <optional>
#include <utility>

#include "engine/sched/Promise.h"

namespace engine {

class Scheduler;
void AdoptDetachedFrame(PromiseBase& promise);
void ReportUnhandledException();

template <class T>
class Async;

namespace detail {

template <class Derived>
struct AsyncPromiseCommon : PromiseBase {
  std::suspend_never initial_suspend() noexcept { return {}; }
  struct FinalAwaiter {
    bool await_ready() const noexcept { return false; }
    std::coroutine_handle<> await_suspend(std::coroutine_handle<Derived> h) noexcept { return h.promise().Finish(); }
    void await_resume() const noexcept {}
  };
  FinalAwaiter final_suspend() noexcept { return {}; }
  void unhandled_exception() noexcept {
    ReportUnhandledException();
    FailChain(*this);
  }
};

template <class T>
struct AsyncPromise : AsyncPromiseCommon<AsyncPromise<T>> {
  std::optional<T> value;
  Async<T> get_return_object();
  template <class U>
  void return_value(U&& v) {
    value.emplace(std::forward<U>(v));
  }
};

template <>
struct AsyncPromise<void> : AsyncPromiseCommon<AsyncPromise<void>> {
  Async<void> get_return_object();
  void return_void() noexcept {}
};

}  // namespace detail

template <class T = void>
class [[nodiscard]] Async {
 public:
  using promise_type = detail::AsyncPromise<T>;
  using Handle = std::coroutine_handle<promise_type>;

  Async() = default;
  explicit Async(Handle h) : h_(h) {}
  Async(Async&& o) noexcept : h_(std::exchange(o.h_, {})) {}
  Async& operator=(Async&& o) noexcept {
    if (this != &o) {
      Release();
      h_ = std::exchange(o.h_, {});
    }
    return *this;
  }
  ~Async() { Release(); }

  bool Valid() const { return bool(h_); }
  bool IsDone() const { return h_ && h_.promise().done && !h_.promise().failed; }
  bool IsFailed() const { return h_ && h_.promise().failed; }
  bool IsPending() const { return h_ && !h_.promise().done && !h_.promise().failed; }

  // The result; only when IsDone().
  template <class U = T>
  requires(!std::is_void_v<U>) U& Value() { return *h_.promise().value; }

  // For the scheduler, which owns routine frames.
  promise_type& Promise() { return h_.promise(); }
  void DestroyNow() {
    if (h_) std::exchange(h_, {}).destroy();
  }

  struct Awaiter {
    Handle h;
    bool await_ready() const noexcept { return h.promise().done && !h.promise().failed; }
    template <class P>
    bool await_suspend(std::coroutine_handle<P> awaiting) {
      PromiseBase& mine = h.promise();
      if (mine.failed) {
        FailChain(awaiting.promise());
        return true;
      }
      mine.continuation = awaiting;
      mine.parent = &awaiting.promise();
      return true;
    }
    decltype(auto) await_resume() {
      if constexpr (!std::is_void_v<T>) return std::move(*h.promise().value);
    }
  };
  Awaiter operator co_await() const& noexcept { return Awaiter{h_}; }

 private:
  void Release() {
    if (!h_) return;
    PromiseBase& p = h_.promise();
    if (p.done || p.failed || p.continuation) {
      // Finished, failed, or awaited by a frame that is going away: destroy with it.
      std::exchange(h_, {}).destroy();
      return;
    }
    p.detached = true;
    AdoptDetachedFrame(p);
    h_ = {};
  }

  Handle h_;
};

namespace detail {
template <class T>
Async<T> AsyncPromise<T>::get_return_object() {
  auto h = std::coroutine_handle<AsyncPromise<T>>::from_promise(*this);
  this->self = h;
  return Async<T>(h);
}
inline Async<void> AsyncPromise<void>::get_return_object() {
  auto h = std::coroutine_handle<AsyncPromise<void>>::from_promise(*this);
  this->self = h;
  return Async<void>(h);
}
}  // namespace detail

// co_await Try(async) gives the result as an optional (or, for Async<void>, a bool):
// a failure of that step is reported to the awaiter instead of ending its chain.
template <class T>
struct TryAwaiter {
  Async<T>& task;
  bool await_ready() const noexcept { return task.IsDone() || task.IsFailed(); }
  template <class P>
  void await_suspend(std::coroutine_handle<P> awaiting) {
    PromiseBase& mine = task.Promise();
    mine.continuation = awaiting;
    mine.parent = &awaiting.promise();
    mine.tolerated = true;
  }
  auto await_resume() {
    if constexpr (std::is_void_v<T>)
      return task.IsDone();
    else
      return task.IsDone() ? std::optional<T>(std::move(task.Value())) : std::optional<T>();
  }
};

template <class T>
TryAwaiter<T> Try(Async<T>& task) {
  return {task};
}

// An Async that is already complete, for code paths that answer from a cache.
template <class T>
Async<T> Ready(T value) {
  co_return value;
}

}  // namespace engine
