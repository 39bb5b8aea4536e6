// The roads of a rewarded video through the ads service, against an SDK the test plays:
// how long a request waits for a video, what a failed load retries after, and that the
// granted action runs exactly once per showing, only for an earned reward, whatever order
// and however often the SDK sends its events.
#include <gtest/gtest.h>

#include <thread>

#include "../support/EngineFixture.h"
#include "../support/ScriptedAds.h"
#include "game/ads/AdsSystem.h"
#include "game/ads/ClientRewarded.h"
#include "game/ads/IAdsWaitScreen.h"
#include "game/core/Singleton.h"

namespace {

using testing_support::ScriptedAd;
using testing_support::ScriptedAds;

struct RecordingWaitScreen final : game::IAdsWaitScreen {
  void ShowWait() override { ++shows, shown = true; }
  void HideWait() override { shown = false; }
  int shows = 0;
  bool shown = false;
};

class AdsSequenceTest : public ::testing::Test {
 protected:
  void SetUp() override {
    game::SingletonRegistry::ResetAll();
    engine::EngineConfig config;
    auto sdk = std::make_unique<ScriptedAds>();
    sdk_ = sdk.get();
    config.ads = std::move(sdk);
    config.catalogRoot = testing_support::BuiltCatalog();
    engine_ = std::make_unique<engine::Engine>(std::move(config));
    ads().SetWaitScreen(&wait_);
  }
  void TearDown() override {
    game::SingletonRegistry::ResetAll();
    engine_.reset();
  }

  // A new engine and service for the next case of a table.
  void Restart() {
    TearDown();
    SetUp();
    granted_ = 0;
    wait_ = {};
  }
  game::AdsSystem& ads() { return game::AdsSystem::Instance(); }
  void Frames(int n) {
    for (int i = 0; i < n; ++i) engine_->Tick(1.0 / 60);
  }
  // The service started, its first video asked for.
  ScriptedAd& Started() {
    ads().Initialize();
    sdk_->CompleteInit();
    Frames(1);
    return sdk_->Latest();
  }
  // A request whose granted action counts into granted_.
  void Request() {
    ads().WatchForReward([this] {
      ++granted_;
      grantedOn_ = std::this_thread::get_id();
    });
  }
  // One frame for posted events to arrive, as the SDK's land on the main loop.
  void Deliver() { Frames(1); }

  std::unique_ptr<engine::Engine> engine_;
  ScriptedAds* sdk_ = nullptr;
  RecordingWaitScreen wait_;
  int granted_ = 0;
  std::thread::id grantedOn_;
};

// The order and repeats of a showing's events, and what they grant: the reward is the
// player's, once, whichever of the two events comes first; nothing without a reward.
TEST_F(AdsSequenceTest, AShowingGrantsOnceAndOnlyForAReward) {
  const struct {
    const char* name;
    std::vector<void (ScriptedAd::*)()> events;
    int granted;
  } cases[] = {
      {"reward then close", {&ScriptedAd::Open, &ScriptedAd::Reward, &ScriptedAd::Close}, 1},
      {"close then reward", {&ScriptedAd::Open, &ScriptedAd::Close, &ScriptedAd::Reward}, 1},
      {"closed early", {&ScriptedAd::Open, &ScriptedAd::Close}, 0},
      {"events twice",
       {&ScriptedAd::Open, &ScriptedAd::Open, &ScriptedAd::Reward, &ScriptedAd::Reward, &ScriptedAd::Close,
        &ScriptedAd::Close},
       1},
      {"close twice then reward twice",
       {&ScriptedAd::Open, &ScriptedAd::Close, &ScriptedAd::Close, &ScriptedAd::Reward, &ScriptedAd::Reward},
       1},
      {"an opening told after the reward",
       {&ScriptedAd::Open, &ScriptedAd::Reward, &ScriptedAd::Open, &ScriptedAd::Close},
       1},
  };
  for (const auto& c : cases) {
    Restart();
    ScriptedAd& ad = Started();
    ad.AnswerLoaded();
    Deliver();
    Request();
    ASSERT_EQ(ad.shows, 1) << c.name << ": a loaded video is shown at the first check";
    for (auto event : c.events) {
      (ad.*event)();
      Deliver();
      Deliver();  // the frame a close waits before it grants
    }
    Frames(30);
    EXPECT_EQ(granted_, c.granted) << c.name;
    EXPECT_EQ(ads().Tally().granted, c.granted) << c.name;
  }
}

// The granted action waits one frame after the close (or after a reward that comes later
// than the close), never runs inside the SDK's event.
TEST_F(AdsSequenceTest, TheGrantComesOneFrameAfterTheLaterOfRewardAndClose) {
  ScriptedAd& ad = Started();
  ad.AnswerLoaded();
  Deliver();
  Request();
  ad.Open();
  ad.Close();
  Deliver();  // the close arrives
  Deliver();  // its frame has passed: no reward yet, nothing granted
  EXPECT_EQ(granted_, 0);
  ad.Reward();
  Deliver();  // the reward arrives
  EXPECT_EQ(granted_, 0);
  Deliver();
  EXPECT_EQ(granted_, 1);
}

// Real SDKs send from their own threads: the grant still runs on the main loop.
TEST_F(AdsSequenceTest, EventsFromAnotherThreadGrantOnTheMainLoop) {
  ScriptedAd& ad = Started();
  ad.FromAnotherThread(&ScriptedAd::AnswerLoaded);
  Deliver();
  Request();
  ad.FromAnotherThread(&ScriptedAd::Open);
  ad.FromAnotherThread(&ScriptedAd::Close);
  ad.FromAnotherThread(&ScriptedAd::Reward);
  Frames(5);
  EXPECT_EQ(granted_, 1);
  EXPECT_EQ(grantedOn_, std::this_thread::get_id());
}

// How long a request waits: at once for a loaded video, within 100 ms of a late load,
// and 51 checks of 100 ms (about 5.1 s) when none comes; the overlay shows meanwhile.
TEST_F(AdsSequenceTest, ARequestWaitsUpToFiveSecondsForAVideo) {
  const struct {
    const char* name;
    int loadAfterFrames;  // -1: never
    int shownBy;          // frames after the request, -1: never
  } cases[] = {
      {"loaded before the request", 0, 0},
      {"loaded 3 s after", 180, 186},
      {"never loaded", -1, -1},
  };
  for (const auto& c : cases) {
    Restart();
    ScriptedAd& ad = Started();
    if (c.loadAfterFrames == 0) {
      ad.AnswerLoaded();
      Deliver();
    }
    Request();
    int frame = 0;
    int shownAt = ad.shows ? 0 : -1;
    for (; frame < 400 && shownAt < 0; ++frame) {
      if (frame == c.loadAfterFrames) ad.AnswerLoaded();
      Frames(1);
      if (ad.shows) shownAt = frame + 1;
    }
    if (c.shownBy < 0) {
      EXPECT_EQ(shownAt, -1) << c.name;
      EXPECT_EQ(ads().Tally().timeouts, 1) << c.name;
      EXPECT_FALSE(wait_.shown) << c.name << ": the overlay goes with the time-out";
    } else {
      EXPECT_GE(shownAt, c.loadAfterFrames) << c.name;
      EXPECT_LE(shownAt, c.shownBy) << c.name;
      EXPECT_FALSE(wait_.shown) << c.name << ": the overlay goes when the video comes";
    }
    EXPECT_EQ(wait_.shows, 1) << c.name;
  }
}

// 51 checks of 100 ms: still waiting after 50 (5.0 s), given up at the 51st (5.1 s).
TEST_F(AdsSequenceTest, TheTimeOutComesAfterFiftyOneChecks) {
  Started();
  Request();
  Frames(50 * 6);
  EXPECT_TRUE(ads().AdsReward->IsWaiting());
  EXPECT_EQ(ads().Tally().timeouts, 0);
  Frames(6);
  EXPECT_FALSE(ads().AdsReward->IsWaiting());
  EXPECT_EQ(ads().Tally().timeouts, 1);
  EXPECT_EQ(granted_, 0);
}

// A failed load retries after 30 s for code 1, else after 5 s; a request meanwhile
// starts no load of its own.
TEST_F(AdsSequenceTest, AFailedLoadRetriesAfterItsDelay) {
  const struct {
    int code;
    int retryFrames;
  } cases[] = {{1, 30 * 60}, {3, 5 * 60}, {0, 5 * 60}};
  for (const auto& c : cases) {
    Restart();
    ScriptedAd& ad = Started();
    const int before = ad.loads;
    ad.AnswerFailed(c.code);
    Deliver();
    Request();  // during the wait for the retry
    Frames(c.retryFrames - 2);
    EXPECT_EQ(ad.loads, before) << "code " << c.code << ": no load before the retry";
    Frames(3);
    EXPECT_EQ(ad.loads, before + 1) << "code " << c.code;
  }
}

// A video closed without its reward grants nothing, and the next request is served by a
// new ad object.
TEST_F(AdsSequenceTest, AClosedVideoMakesWayForAFreshOne) {
  ScriptedAd& first = Started();
  first.AnswerLoaded();
  Deliver();
  Request();
  first.Open();
  first.Close();
  Frames(3);
  EXPECT_EQ(granted_, 0);
  ASSERT_EQ(sdk_->made.size(), 2u);
  ScriptedAd& second = sdk_->Latest();
  EXPECT_GE(second.loads, 1);
  second.AnswerLoaded();
  Deliver();
  Request();
  EXPECT_EQ(second.shows, 1);
  second.Open();
  second.Reward();
  second.Close();
  Frames(3);
  EXPECT_EQ(granted_, 1);
}

// Before the SDK has started there is no client: a request does nothing.
TEST_F(AdsSequenceTest, ARequestBeforeTheStartGrantsNothing) {
  ads().Initialize();
  Request();
  sdk_->CompleteInit();
  Frames(5);
  EXPECT_EQ(ads().Tally().requests, 1);
  EXPECT_EQ(ads().Tally().shown, 0);
  EXPECT_EQ(granted_, 0);
  EXPECT_EQ(wait_.shows, 0);
}

// Events of a video that was never shown (an SDK gone astray) tell no request anything.
TEST_F(AdsSequenceTest, EventsOfAVideoNeverShownGrantNothing) {
  ScriptedAd& ad = Started();
  Request();  // waiting: nothing loaded yet
  ad.Open();
  ad.Reward();
  ad.Close();
  Frames(5);
  EXPECT_EQ(granted_, 0);
  EXPECT_TRUE(ads().AdsReward->IsWaiting());
}

// A second request while a video is on the screen is refused; the one showing still
// grants once.
TEST_F(AdsSequenceTest, ARequestWhileAVideoShowsIsRefused) {
  ScriptedAd& ad = Started();
  ad.AnswerLoaded();
  Deliver();
  Request();
  ad.Open();
  Deliver();
  Request();
  EXPECT_EQ(ads().Tally().requests, 2);
  EXPECT_EQ(ad.shows, 1);
  ad.Reward();
  ad.Close();
  Frames(3);
  EXPECT_EQ(granted_, 1);
}

}  // namespace
