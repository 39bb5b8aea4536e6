#include <gtest/gtest.h>

#include <vector>

#include "engine/sched/Async.h"
#include "engine/sched/CoroutineFrames.h"

namespace {

engine::Async<int> Twice(int v) { co_return v * 2; }

engine::Async<int> Sum(int n) {
  int total = 0;
  for (int i = 0; i < n; ++i) total += co_await Twice(i);
  co_return total;
}

// A lap's pay runs the same coroutines every time: after their first run their frames are
// kept and taken again, not asked of the heap.
TEST(CoroutineFramesTest, AFrameOfASizeFreedBeforeIsTakenAgain) {
#if defined(__SANITIZE_ADDRESS__)
  GTEST_SKIP() << "under the address sanitizer every frame comes from the heap";
#endif
  { auto warm = Sum(3); }
  const size_t kept = engine::CoroutineFrames::Kept();
  ASSERT_GE(kept, 2u);  // Sum's frame and Twice's
  {
    auto again = Sum(5);
    EXPECT_EQ(engine::CoroutineFrames::Kept(), kept - 1);  // Sum's frame in use, Twice's back
  }
  EXPECT_EQ(engine::CoroutineFrames::Kept(), kept);  // nothing new was made
  // Any size of the same 64-byte class takes the same frame back.
  void* frame = engine::CoroutineFrames::Take(100);
  engine::CoroutineFrames::Give(frame, 100);
  EXPECT_EQ(engine::CoroutineFrames::Take(120), frame);
  engine::CoroutineFrames::Give(frame, 120);
}

TEST(CoroutineFramesTest, FramesWorkAsBefore) {
  std::vector<engine::Async<int>> many;
  for (int i = 0; i < 50; ++i) many.push_back(Sum(i));
  for (int i = 0; i < 50; ++i) EXPECT_EQ(many[size_t(i)].Value(), i * (i - 1));
}

}  // namespace
