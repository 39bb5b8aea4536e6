/*
 * Checks what a pause, a resume, focus changes and a quit do to a running engine. Events are
 * posted to the engine's lifecycle and frames are then ticked, after which the tests compare the
 * clock, timers, routines, updates, sound and input with their state before. An update counter and
 * a listener are registered with the engine for the length of each test. Both are members of the
 * fixture and handed over by reference, so they are taken off again before the engine's own
 * teardown.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "../support/EngineFixture.h"

namespace {

struct CountingUpdate : engine::IFrameUpdate {
  int updates = 0;
  void OnFrameUpdate() override { ++updates; }
};

struct RecordingListener : engine::ILifecycleListener {
  std::vector<std::string> heard;
  void OnApplicationPause(bool paused) override { heard.push_back(paused ? "pause" : "resume"); }
  void OnApplicationFocus(bool focused) override { heard.push_back(focused ? "focus" : "blur"); }
  void OnApplicationQuit() override { heard.push_back("quit"); }
};

using Heard = std::vector<std::string>;

class LifecycleTest : public testing_support::EngineFixture {
 protected:
  void SetUp() override {
    EngineFixture::SetUp();
    E().updates.Subscribe(update_);
    E().lifecycle.Add(listener_);
  }
  // Undoes SetUp in reverse: the engine must still be there to be asked, and must not keep hold of
  // members about to go.
  void TearDown() override {
    E().lifecycle.Remove(listener_);
    E().updates.Unsubscribe(update_);
    EngineFixture::TearDown();
  }
  CountingUpdate update_;
  RecordingListener listener_;
};

// A minimised game kept ticking: boxes dropped and laps paid in the background, and the
// offline earnings paid that time again on return.
TEST_F(LifecycleTest, InTheBackgroundGameTimeStandsStillAndNothingOfTheGameRuns) {
  int timerRan = 0;
  int routineFrames = 0;
  E().timers.AfterDetached(0.5, [&] { ++timerRan; });
  // The counter is passed as a parameter, not captured: the coroutine keeps its parameters in its
  // own frame, while a capture would live in the lambda, which is gone at the end of this
  // statement.
  E().scheduler.StartDetached([](int& frames) -> engine::Async<void> {
    for (;;) {
      ++frames;
      co_await engine::NextFrame{};
    }
  }(routineFrames));
  // Six frames are 0.1 s, leaving 0.4 s of the timer's 0.5 s.
  Tick(6);
  const double time = E().clock.Time();
  const uint64_t frame = E().clock.FrameCount();
  const int updates = update_.updates, routine = routineFrames;

  E().lifecycle.Post(engine::LifecycleEvent::Pause);
  Tick(120);  // two seconds of wall clock
  EXPECT_EQ(E().clock.Time(), time);
  EXPECT_EQ(E().clock.FrameCount(), frame);
  EXPECT_EQ(update_.updates, updates);
  EXPECT_EQ(routineFrames, routine);
  // The two seconds away would have covered the remaining 0.4 s five times over.
  EXPECT_EQ(timerRan, 0);

  // Resuming carries on where the game stopped: the timer still has 0.4 s to go.
  E().lifecycle.Post(engine::LifecycleEvent::Resume);
  Tick();
  EXPECT_EQ(E().clock.FrameCount(), frame + 1);
  EXPECT_EQ(update_.updates, updates + 1);
  EXPECT_EQ(routineFrames, routine + 1);
  EXPECT_NEAR(E().clock.Time(), time + 1.0 / 60, 1e-6);
  EXPECT_EQ(timerRan, 0);
  // With the frame above this makes 25 since the resume and 31 in all, about 0.517 s, just past
  // the timer's 0.5 s.
  Tick(24);
  EXPECT_EQ(timerRan, 1);
}

TEST_F(LifecycleTest, TheSoundIsSilencedInTheBackgroundAndComesBackOnResume) {
  // An unchecked cast: it holds only as long as the fixture's engine runs on the null audio
  // backend.
  auto& audio = static_cast<engine::NullAudioBackend&>(E().Audio());
  Tick();
  EXPECT_FALSE(audio.IsPaused());
  E().lifecycle.Post(engine::LifecycleEvent::Pause);
  Tick();
  EXPECT_TRUE(audio.IsPaused());
  E().lifecycle.Post(engine::LifecycleEvent::Resume);
  Tick();
  EXPECT_FALSE(audio.IsPaused());
}

TEST_F(LifecycleTest, LifecycleEventsAreHeardWhileInTheBackground) {
  E().lifecycle.Post(engine::LifecycleEvent::Pause);
  Tick();
  for (auto e : {engine::LifecycleEvent::FocusLost, engine::LifecycleEvent::FocusGained}) {
    E().lifecycle.Post(e);
    Tick();
  }
  E().lifecycle.Post(engine::LifecycleEvent::Resume);
  Tick();
  E().lifecycle.Post(engine::LifecycleEvent::Pause);
  Tick();
  // No Tick follows, yet the quit is expected in the list: it has to be heard as it is posted,
  // since there may be no further frame.
  E().lifecycle.Post(engine::LifecycleEvent::Quit);
  EXPECT_EQ(listener_.heard, (Heard{"pause", "blur", "focus", "resume", "pause", "quit"}));
}

TEST_F(LifecycleTest, TouchesMadeWhileInTheBackgroundAreNeverDelivered) {
  E().lifecycle.Post(engine::LifecycleEvent::Pause);
  Tick();
  E().input.PushPointer(engine::PointerAction::Down, 0, {540, 960});
  E().input.PushBack();
  // This frame in the background has to discard the touch and the key; kept in the queue, they
  // would arrive with the first frame after the resume.
  Tick();
  E().lifecycle.Post(engine::LifecycleEvent::Resume);
  Tick();
  EXPECT_FALSE(E().input.IsPointerDown());
  EXPECT_FALSE(E().input.BackKeyDown());
}

}  // namespace
