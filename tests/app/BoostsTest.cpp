// The two boosts in the running game: what a reward does while idle and while running,
// how a boost found ended after the app was away ends, how a new game and an unreadable
// end time start, and what the observers hear.
#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "../support/RunningGame.h"
#include "engine/core/Log.h"
#include "game/audio/MusicSystem.h"
#include "game/economy/Profit5XSystem.h"
#include "game/economy/SpeedUpSystem.h"
#include "game/economy/ValueSystem.h"
#include "game/save/PlayerDataSystem.h"
#include "game/track/BirdFly.h"
#include "game/track/BirdFlyGroup.h"
#include "game/ui/UIStation.h"

namespace {

using game::CoolDownSystem;
using game::GameSystem;
using testing_support::RunningGame;

// A level-3 board past the tutorial and the speed-up's tip, one bird running.
std::string Save(const std::string& endTimes = "") {
  return R"({"FeatureTip":1519,"SceneDatas":{"1":{"Money":"1000","Level":3,)" + endTimes +
         R"("BirdHave":["Bird1_1","Bird1_2"],"MaxBird":"Bird1_2","PlaceState":{)"
         R"("0":{"BirdID":"Bird1_1","IsRun":true,"BirdFlySaveState":{"Pos":{"x":4.4,"y":-2},"State":1}},)"
         R"("1":{"BirdID":"Bird1_1"}}}}})";
}

// Every start, end and second a boost tells.
struct Recorder final : game::ICoolDownObserver, game::ICoolDownTimeObserver {
  void OnCD(bool isCD, const std::type_info&) override {
    changes.push_back(isCD);
    if (!isCD && boost) endedAtOrAfterTheEnd = Now() >= boost->EndTime().UtcTicks();
  }
  void OnCDTime(double second, const std::type_info&) override { seconds.push_back(second); }
  int64_t Now() const { return game->Now().UtcTicks(); }
  RunningGame* game = nullptr;
  CoolDownSystem* boost = nullptr;
  std::vector<bool> changes;
  std::vector<double> seconds;
  bool endedAtOrAfterTheEnd = false;
};

struct BoostCase {
  const char* name;
  CoolDownSystem* (*boost)();
  int seconds;  // what one reward adds (the value table's)
};

const BoostCase kBoosts[] = {
    {"speed-up", [] { return static_cast<CoolDownSystem*>(GameSystem::SpeedUp()); }, 180},
    {"five-fold", [] { return static_cast<CoolDownSystem*>(GameSystem::Profit5X()); }, 120},
};

double SecondsTo(const CoolDownSystem& boost, const engine::DateTime& from) {
  return const_cast<CoolDownSystem&>(boost).EndTime().SecondsSince(from);
}

// The first reward starts the boost for the table's seconds, the second extends it to
// twice that, counted from the first start.
TEST(BoostsTest, TwoRewardsWhileIdleAddUpFromTheFirstStart) {
  for (const BoostCase& c : kBoosts) {
    RunningGame game(std::string("boost-twice-") + c.name, Save());
    CoolDownSystem* boost = c.boost();
    ASSERT_FALSE(boost->IsRunning()) << c.name;
    const engine::DateTime start = game.Now();
    boost->AdsCDCallBack();
    EXPECT_TRUE(boost->IsRunning()) << c.name;
    EXPECT_DOUBLE_EQ(SecondsTo(*boost, start), c.seconds) << c.name;
    game.Seconds(3);
    boost->AdsCDCallBack();
    EXPECT_TRUE(boost->IsRunning()) << c.name;
    EXPECT_DOUBLE_EQ(SecondsTo(*boost, start), 2 * c.seconds) << c.name;
    game.Frames(1);
    EXPECT_NEAR(boost->SecondsLeft(), 2 * c.seconds - 3, 0.1) << c.name;
    // The end time is saved at once.
    EXPECT_EQ(game::PlayerDataSystem::Instance().GetSpeedUpEndTime().UtcTicks(),
              GameSystem::SpeedUp()->EndTime().UtcTicks());
  }
}

// The banner shows when the speed-up starts, not when a running one is extended.
TEST(BoostsTest, TheSpeedUpBannerShowsOnlyWhenItStarts) {
  RunningGame game("boost-banner", Save());
  GameSystem::SpeedUp()->AdsCDCallBack();
  game.Frames(3);
  EXPECT_TRUE(game::UIStation::IsOpen(game::eUI::SpeedUp));
  game.Seconds(2);
  EXPECT_FALSE(game::UIStation::IsOpen(game::eUI::SpeedUp));
  GameSystem::SpeedUp()->AdsCDCallBack();
  game.Frames(3);
  EXPECT_FALSE(game::UIStation::IsOpen(game::eUI::SpeedUp));
  EXPECT_TRUE(game::UIStation::Instance()->uiLineUp->Queued().empty());
}

// Away longer than the time left: the first frame back ends the boost and says so; away
// for less, it runs on with the time the clock says is left.
TEST(BoostsTest, ABoostThatEndedWhileAwayEndsOnReturn) {
  const struct {
    const char* name;
    double away;
    bool running;
  } cases[] = {{"past the end", 200, false}, {"within it", 100, true}};
  for (const auto& c : cases) {
    RunningGame game(std::string("boost-away-") + c.name, Save());
    game::SpeedUpSystem* speedUp = GameSystem::SpeedUp();
    Recorder heard;
    heard.game = &game, heard.boost = speedUp;
    speedUp->RegisterCD(&heard);
    speedUp->AdsCDCallBack();
    game.Seconds(1);
    game.Lifecycle(engine::LifecycleEvent::Pause);
    game.Jump(c.away);
    game.Lifecycle(engine::LifecycleEvent::Resume);
    EXPECT_EQ(speedUp->IsRunning(), c.running) << c.name;
    EXPECT_EQ(heard.changes, (c.running ? std::vector<bool>{true} : std::vector<bool>{true, false})) << c.name;
    if (c.running) {
      EXPECT_NEAR(speedUp->SecondsLeft(), 180 - 1 - 100, 0.1) << c.name;
    }
    const game::BirdFly* runner = GameSystem::Track()->BirdFlies.at(0);
    EXPECT_FLOAT_EQ(runner->SpeedFactor(), c.running ? 2.0f : 1.0f) << c.name;
    EXPECT_EQ(game::MusicSystem::Instance()->NowBGM, c.running ? game::BGMName::SpeedUp : game::BGMName::Common)
        << c.name;
    speedUp->UnRegisterCD(&heard);
  }
}

// The last second told is 0, once, and the boost ends no earlier than its end time.
TEST(BoostsTest, TheCountdownEndsWithZeroAtItsEndTime) {
  for (const BoostCase& c : kBoosts) {
    RunningGame game(std::string("boost-zero-") + c.name, Save());
    CoolDownSystem* boost = c.boost();
    Recorder heard;
    heard.game = &game, heard.boost = boost;
    boost->RegisterCD(&heard);
    boost->RegisterCDTime(&heard);
    boost->AdsCDCallBack();
    game.Seconds(c.seconds + 1);
    ASSERT_FALSE(boost->IsRunning()) << c.name;
    ASSERT_FALSE(heard.seconds.empty()) << c.name;
    EXPECT_EQ(heard.seconds.back(), 0.0) << c.name;
    EXPECT_EQ(std::count(heard.seconds.begin(), heard.seconds.end(), 0.0), 1) << c.name;
    EXPECT_TRUE(heard.endedAtOrAfterTheEnd) << c.name;
    EXPECT_EQ(heard.changes, (std::vector<bool>{true, false})) << c.name;
    const size_t told = heard.seconds.size();
    game.Seconds(1);
    EXPECT_EQ(heard.seconds.size(), told) << c.name << ": an idle boost tells no seconds";
    boost->UnRegisterCD(&heard);
    boost->UnRegisterCDTime(&heard);
  }
}

// A new game's end times are its creation time, already past: both boosts idle.
TEST(BoostsTest, ANewGameStartsWithBothBoostsIdle) {
  RunningGame game("boost-new-game", "");
  for (const BoostCase& c : kBoosts) {
    EXPECT_FALSE(c.boost()->IsRunning()) << c.name;
    EXPECT_FALSE(c.boost()->IsCD()) << c.name;
  }
}

// A saved end time that cannot be read ends its boost with one error; the rest of the save
// reads, the other boost included.
TEST(BoostsTest, AnUnreadableEndTimeEndsItsBoostAlone) {
  engine::LogCapture log;
  RunningGame game("boost-unreadable",
                   Save(R"("SpeedUpEndTime":"tomorrow","Profit5XEndTime":"2026-12-23T09:30:00+09:00",)"));
  EXPECT_FALSE(GameSystem::SpeedUp()->IsRunning());
  EXPECT_TRUE(GameSystem::Profit5X()->IsRunning());
  EXPECT_EQ(game::ValueSystem::Instance().Level(), 3);
  const std::vector<std::string> errors = log.Errors();
  ASSERT_EQ(errors.size(), 1u) << (errors.empty() ? "" : errors.front());
  EXPECT_NE(errors[0].find("SpeedUpEndTime"), std::string::npos) << errors[0];
}

// The income rate doubles with the speed-up and is five-fold with the profit boost; the
// runner's speed doubles and its trail shows while the speed-up runs.
TEST(BoostsTest, TheIncomeRateAndTheRunnersFollowTheBoosts) {
  RunningGame game("boost-income", Save());
  const game::BigFloat base = game::ValueSystem::Instance().MoneyPer();
  ASSERT_GT(base, game::BigFloat(0));
  const game::BirdFly* runner = GameSystem::Track()->BirdFlies.at(0);
  EXPECT_FALSE(runner->TrailShown());
  GameSystem::SpeedUp()->AdsCDCallBack();
  EXPECT_EQ(game::ValueSystem::Instance().MoneyPer(), base * game::BigFloat(2));
  EXPECT_FLOAT_EQ(runner->SpeedFactor(), 2);
  EXPECT_TRUE(runner->TrailShown());
  GameSystem::Profit5X()->AdsCDCallBack();
  EXPECT_EQ(game::ValueSystem::Instance().MoneyPer(), base * game::BigFloat(10));
  game.Seconds(125);  // the five-fold boost ends, the speed-up runs on
  EXPECT_EQ(game::ValueSystem::Instance().MoneyPer(), base * game::BigFloat(2));
  game.Seconds(60);
  EXPECT_EQ(game::ValueSystem::Instance().MoneyPer(), base);
  EXPECT_FLOAT_EQ(runner->SpeedFactor(), 1);
  EXPECT_FALSE(runner->TrailShown());
}

// The five-fold offer asks for a video and stays open through it: the granted boost
// closes it; a video given up leaves it open, the boost idle.
TEST(BoostsTest, TheFiveFoldOfferClosesWithItsGrantedBoost) {
  const struct {
    const char* name;
    engine::HouseAdsSettings::Choice player;
    bool granted;
  } cases[] = {{"watched", engine::HouseAdsSettings::Choice::Watch, true},
               {"given up", engine::HouseAdsSettings::Choice::Abort, false}};
  for (const auto& c : cases) {
    RunningGame game(std::string("boost-offer-") + c.name, Save());
    game.Engine().House()->settings.choice = c.player;
    game::UIStation::Queue(game::eUI::AdsProfit5X);
    game.Frames(3);
    ASSERT_TRUE(game::UIStation::IsOpen(game::eUI::AdsProfit5X)) << c.name;
    ASSERT_TRUE(game.Press("PopupAdsProfit5X/ButtonAds")) << c.name;
    game.Seconds(3);
    EXPECT_TRUE(game::UIStation::IsOpen(game::eUI::AdsProfit5X)) << c.name << ": open while the video plays";
    game.Seconds(4);
    EXPECT_EQ(GameSystem::Profit5X()->IsRunning(), c.granted) << c.name;
    EXPECT_EQ(game::UIStation::IsOpen(game::eUI::AdsProfit5X), !c.granted) << c.name;
    EXPECT_TRUE(game::UIStation::Instance()->uiLineUp->Queued().empty() == c.granted) << c.name;
  }
}

}  // namespace
