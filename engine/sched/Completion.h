#pragma once
// A result that someone else delivers later on the main thread (a finished file read, a
// scene that has loaded). Coroutines await it; the producer calls Resolve or Reject.
#include <coroutine>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/sched/Promise.h"

namespace engine {

template <class T>
class Completion {
 public:
  bool IsSettled() const { return value_.has_value() || rejected_; }
  bool IsRejected() const { return rejected_; }
  const std::optional<T>& Value() const { return value_; }

  void Resolve(T value) {
    if (IsSettled()) return;
    value_.emplace(std::move(value));
    Wake();
  }
  // The producer logs the reason; awaiting chains end here.
  void Reject() {
    if (IsSettled()) return;
    rejected_ = true;
    Wake();
  }

  struct Waiter {
    std::coroutine_handle<> h;
    PromiseBase* promise;
  };

  void AddWaiter(Waiter w) { waiters_.push_back(w); }
  void RemoveWaiter(std::coroutine_handle<> h) {
    std::erase_if(waiters_, [h](const Waiter& w) { return w.h == h; });
  }

 private:
  void Wake() {
    std::vector<Waiter> waiting;
    waiting.swap(waiters_);
    for (Waiter& w : waiting) {
      if (rejected_)
        FailChain(*w.promise);
      else
        ResumeIfLive(*w.promise, w.h);
    }
  }

  std::optional<T> value_;
  bool rejected_ = false;
  std::vector<Waiter> waiters_;
};

template <class T>
struct CompletionAwaiter {
  std::shared_ptr<Completion<T>> state;
  std::coroutine_handle<> waiting;

  bool await_ready() const noexcept { return state->Value().has_value(); }
  template <class P>
  void await_suspend(std::coroutine_handle<P> h) {
    if (state->IsRejected()) {
      FailChain(h.promise());
      return;
    }
    waiting = h;
    state->AddWaiter({h, &h.promise()});
  }
  const T& await_resume() const { return *state->Value(); }
  ~CompletionAwaiter() {
    // A frame destroyed while it waits must not be woken later.
    if (waiting && state && !state->IsSettled()) state->RemoveWaiter(waiting);
  }
};

template <class T>
CompletionAwaiter<T> operator co_await(const std::shared_ptr<Completion<T>>& c) {
  return CompletionAwaiter<T>{c, {}};
}

}  // namespace engine
