#pragma once
// What every coroutine of the engine has in common: who awaits it, which routine it
// belongs to (so cancelling a routine stops its whole chain), and whether it failed.
//
// Rules of the async model:
// - Coroutines start eagerly: with nothing to wait for they finish inside the caller.
// - A failure ends the chain at that step: the failing coroutine and every coroutine
//   awaiting it are never resumed again. It is logged once, where it happened.
// - A routine that is cancelled is not resumed again; its frames are destroyed by the
//   scheduler at the next safe point.
#include <coroutine>
#include <cstddef>
#include <cstdint>
#include <string_view>

namespace engine {

class PromiseBase {
 public:
  static constexpr uint32_t kNoRoutine = UINT32_MAX;

  PromiseBase() = default;
  PromiseBase(const PromiseBase&) = delete;
  PromiseBase& operator=(const PromiseBase&) = delete;
  ~PromiseBase();

  std::coroutine_handle<> self;
  std::coroutine_handle<> continuation;  // the coroutine awaiting this one
  PromiseBase* parent = nullptr;         // its promise
  uint32_t routineSlot = kNoRoutine;     // set on the outermost coroutine of a routine
  uint32_t routineGeneration = 0;
  bool done = false;
  bool failed = false;
  bool detached = false;   // nobody owns the frame: it destroys itself when it ends
  bool tolerated = false;  // awaited through Try: a failure resumes the awaiter instead

  // Every coroutine frame of the engine comes from CoroutineFrames: one of the same size
  // freed before is taken again, so a coroutine that runs again and again (a lap's pay,
  // the money's count-up, a table look-up) takes no heap memory after its first time.
  static void* operator new(std::size_t size);
  static void operator delete(void* frame, std::size_t size) noexcept;

  const PromiseBase& Root() const;
  bool IsCancelled() const;
  // Called at final suspension: where control goes next.
  std::coroutine_handle<> Finish();
};

// Resumes h unless its chain belongs to a cancelled routine.
void ResumeIfLive(PromiseBase& promise, std::coroutine_handle<> h);

// Ends the chain that promise heads: it and every awaiting coroutine are marked failed
// and will not resume. Nothing is logged here; the failing step logs.
void FailChain(PromiseBase& promise);

// co_await Fail("why") logs the error once and ends the chain at this step.
struct Fail {
  std::string_view message;
  bool await_ready() const noexcept { return false; }
  template <class P>
  void await_suspend(std::coroutine_handle<P> h) const {
    Report();
    FailChain(h.promise());
  }
  void await_resume() const noexcept {}
  void Report() const;
};

}  // namespace engine
