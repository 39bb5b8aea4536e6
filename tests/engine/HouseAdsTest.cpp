// The house video, the desktop's ads SDK: loads answered as its settings say, a showing
// that earns its reward only at the end of the countdown, events in a real SDK's order,
// and the card that shows it opened and closed.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/FrameClock.h"
#include "engine/platform/HouseAds.h"
#include "engine/platform/HouseRewardedAd.h"
#include "engine/sched/Timers.h"

namespace {

using engine::HouseAdsSettings;

struct Screen final : engine::IHouseVideoScreen {
  void OpenVideo(engine::HouseRewardedAd& v) override { video = &v, ++opened; }
  void CloseVideo() override { video = nullptr, ++closed; }
  engine::HouseRewardedAd* video = nullptr;
  int opened = 0, closed = 0;
};

class HouseAdsTest : public ::testing::Test {
 protected:
  void Frames(int n) {
    for (int i = 0; i < n; ++i) {
      clock.BeginFrame(1.0 / 60);
      timers.RunDue();
    }
  }
  // A new video subscribed so that each event writes its name, with the time it came.
  std::unique_ptr<engine::IRewardedAd> Video() {
    auto ad = house.CreateRewardedAd("unit");
    auto note = [this](std::string what) { return [this, what](auto&&...) { events.push_back(what); }; };
    ad->Subscribe({note("loaded"),
                   [this](const engine::AdError& e) { events.push_back("failed " + std::to_string(e.code)); },
                   note("opening"), note("failedToShow"), note("reward"), note("closed"), note("paid")});
    return ad;
  }
  double Now() const { return clock.UnscaledTime(); }

  engine::FrameClock clock;
  engine::TimerQueue timers{clock};
  engine::HouseAds house{timers, clock};
  Screen screen;
  std::vector<std::string> events;
};

// A load is answered after the delay: a video, a failure with the code, or never.
TEST_F(HouseAdsTest, ALoadIsAnsweredAsTheSettingsSay) {
  const struct {
    const char* name;
    HouseAdsSettings::Fill fill;
    double delay;
    std::vector<std::string> before, after;  // just before and just after the delay
  } cases[] = {
      {"fill at once", HouseAdsSettings::Fill::Fill, 0, {}, {"loaded"}},
      {"fill after 3 s", HouseAdsSettings::Fill::Fill, 3, {}, {"loaded"}},
      {"error 1 after 2 s", HouseAdsSettings::Fill::Error, 2, {}, {"failed 1"}},
      {"no fill", HouseAdsSettings::Fill::NoFill, 0, {}, {}},
  };
  for (const auto& c : cases) {
    events.clear();
    house.settings = {};
    house.settings.fill = c.fill;
    house.settings.errorCode = 1;
    house.settings.loadDelaySeconds = c.delay;
    auto ad = Video();
    ad->Load();
    if (c.delay > 0) {
      Frames(int(c.delay * 60) - 1);
      EXPECT_EQ(events, c.before) << c.name;
    }
    Frames(2);
    EXPECT_EQ(events, c.after) << c.name;
    EXPECT_EQ(ad->IsLoaded(), c.after == std::vector<std::string>{"loaded"}) << c.name;
    Frames(600);
    EXPECT_EQ(events, c.after) << c.name << ": one answer a load";
  }
}

// What the player does decides the events: watched to the end, the reward comes at 5 s
// and the close after it; closed early, no reward at all.
TEST_F(HouseAdsTest, AShowingEarnsOnlyAtTheEndOfTheCountdown) {
  const struct {
    const char* name;
    HouseAdsSettings::Choice choice;
    double pressCloseAt;  // the player's own press (Choice::Player), in seconds; < 0: none
    std::vector<std::string> events;
    double closedBy;  // seconds after the show
  } cases[] = {
      {"watched", HouseAdsSettings::Choice::Watch, -1, {"opening", "reward", "closed"}, 5.6},
      {"given up", HouseAdsSettings::Choice::Abort, -1, {"opening", "closed"}, 1.1},
      {"closed during the countdown", HouseAdsSettings::Choice::Player, 4.5, {"opening", "closed"}, 4.6},
      {"closed after the countdown", HouseAdsSettings::Choice::Player, 7, {"opening", "reward", "closed"}, 7.1},
  };
  house.UseScreen(&screen);
  for (const auto& c : cases) {
    events.clear();
    house.settings.choice = c.choice;
    auto ad = Video();
    ad->Load();
    Frames(1);
    events.clear();
    ad->Show();
    auto* video = screen.video;
    ASSERT_NE(video, nullptr) << c.name;
    EXPECT_FALSE(ad->IsLoaded()) << c.name << ": a shown video is used";
    const double shown = Now();
    int frames = 0;
    while (screen.video && frames++ < 60 * 10) {
      if (c.pressCloseAt >= 0 && Now() - shown >= c.pressCloseAt) video->PressClose();
      Frames(1);
    }
    EXPECT_EQ(events, c.events) << c.name;
    EXPECT_LE(Now() - shown, c.closedBy) << c.name;
    EXPECT_EQ(screen.video, nullptr) << c.name << ": the card is closed";
    ad->Show();
    EXPECT_EQ(events.back(), "failedToShow") << c.name << ": a video shows once";
  }
}

// The card reads the countdown from the video: 5 s at the start, none left at the end.
TEST_F(HouseAdsTest, TheCountdownRunsFiveSeconds) {
  house.settings.choice = HouseAdsSettings::Choice::Player;
  house.UseScreen(&screen);
  auto ad = Video();
  ad->Load();
  Frames(1);
  ad->Show();
  EXPECT_DOUBLE_EQ(screen.video->SecondsLeft(), 5.0);
  Frames(120);
  EXPECT_NEAR(screen.video->SecondsLeft(), 3.0, 1e-6);
  EXPECT_FALSE(screen.video->RewardEarned());
  Frames(181);
  EXPECT_EQ(screen.video->SecondsLeft(), 0.0);
  EXPECT_TRUE(screen.video->RewardEarned());
}

// A video dropped while it shows takes its card down and tells nothing more.
TEST_F(HouseAdsTest, AVideoDroppedWhileItShowsClosesItsCard) {
  house.UseScreen(&screen);
  auto ad = Video();
  ad->Load();
  Frames(1);
  ad->Show();
  ad.reset();
  EXPECT_EQ(screen.closed, 1);
  Frames(600);
  EXPECT_EQ(events, (std::vector<std::string>{"loaded", "opening"}));
}

}  // namespace
