/*
 * Lets a policy play the game through the harness and writes what happens as JSON lines. Play
 * waits for the game to start, then runs sessions with the phone put aside between them. In a
 * session each turn dumps the state, notes new levels in it and hands it to the policy, whose
 * answer Run executes as scenario text. A refusal leaves its reason in stopped_, and the false
 * travels back through Session or Away to Play.
 */
#include "app/balance/BalanceRun.h"

#include <cmath>

#include "app/GameDump.h"
#include "app/PopupDump.h"
#include "app/harness/Scenario.h"
#include "game/scene/GameSystem.h"

namespace app {

namespace {

bool Started() {
  const auto* system = game::GameSystem::HasInstance() ? game::GameSystem::Instance() : nullptr;
  return system && system->IsStarted();
}

constexpr double kDay = 86400;

}  // namespace

// The settings parameter has been moved from by the time the player is built, so the model comes
// from settings_, which must stay declared before player_.
BalanceRun::BalanceRun(Harness& harness, Settings settings, std::ostream& out)
    : harness_(harness), settings_(std::move(settings)), out_(out), player_(settings_.model) {}

nlohmann::json BalanceRun::State() {
  nlohmann::json state = nlohmann::json::object();
  DumpPlayerView(state);
  DumpPopups(state);
  return state;
}

double BalanceRun::PlayTime() const {
  GameInstance* game = harness_.Game();
  return game ? game->Engine().clock.Time() : 0;
}

double BalanceRun::CalendarTime() const { return harness_.Now().UnixSeconds() - startUnix_; }

bool BalanceRun::Done() const {
  if (PlayTime() >= settings_.playSeconds || bird_ >= settings_.stopAtBird) return true;
  return settings_.calendarSeconds > 0 && CalendarTime() >= settings_.calendarSeconds;
}

void BalanceRun::Write(nlohmann::json line) { out_ << line.dump() << "\n"; }

bool BalanceRun::Run(const std::string& lines) {
  const ScenarioParse parse = ParseScenario(lines);
  if (!parse.error.empty()) return stopped_ = "the player made a bad line: " + parse.error + ": " + lines, false;
  for (const ScenarioCommand& c : parse.commands) {
    const Harness::Outcome o = harness_.Execute(c);
    // A press that found nothing is counted and play goes on; an error, an ended run or a game
    // that gave up stops it.
    if (o == Harness::Outcome::Failed) ++missed_;
    if (o == Harness::Outcome::Error || o == Harness::Outcome::End || harness_.GameGaveUp())
      return stopped_ = "the harness refused '" + c.name + " " + c.rest + "'", false;
  }
  return true;
}

void BalanceRun::Observe(const nlohmann::json& state) {
  const int bird = PolicyPlayer::BirdLevel(state.value("maxBird", nlohmann::json()));
  const int level = state.value("level", 0);
  // Each level passed gets its own line: a jump from 3 to 5 between two looks writes 4 and 5, both
  // with the present time.
  for (; bird_ < bird; ++bird_)
    Write({{"event", "bird"}, {"level", bird_ + 1}, {"play", PlayTime()}, {"calendar", CalendarTime()}});
  for (; level_ < level; ++level_)
    Write({{"event", "level"}, {"level", level_ + 1}, {"play", PlayTime()}, {"calendar", CalendarTime()}});
  if (PlayTime() >= nextSample_) {
    Sample(state, "play");
    // The next multiple of the interval after now: with 60 and a play time of 130 it is 180, so
    // marks missed in between are not made up.
    nextSample_ = (std::floor(PlayTime() / settings_.sampleSeconds) + 1) * settings_.sampleSeconds;
  }
}

void BalanceRun::Sample(const nlohmann::json& state, const char* why) {
  Write({{"event", "sample"},
         {"why", why},
         {"play", PlayTime()},
         {"calendar", CalendarTime()},
         {"money", state.value("money", std::string("0"))},
         {"moneyPer", state.value("moneyPer", std::string("0"))},
         {"level", state.value("level", 0)},
         {"bird", bird_},
         {"runners", state.value("nowRunPlaceCount", 0)},
         {"income", state.value("income", nlohmann::json::object())}});
}

bool BalanceRun::Session(double seconds) {
  const double end = PlayTime() + seconds;
  bool first = true;
  // Looked at between actions only, so a long wait can carry the last action past the end.
  while (PlayTime() < end && !Done()) {
    const nlohmann::json state = State();
    if (first) Sample(state, "session");
    first = false;
    Observe(state);
    ++actions_;
    if (!Run(player_.Next(state, PlayTime()))) return false;
  }
  return true;
}

// The phone put aside: in the background no frame moves the game, only the wall clock.
bool BalanceRun::Away(double seconds) {
  return Run("pause") && Run("clock " + std::to_string(std::max(0.0, seconds))) && Run("resume");
}

bool BalanceRun::Play() {
  startUnix_ = harness_.Now().UnixSeconds();
  while (!Started()) {
    if (harness_.GameGaveUp()) return stopped_ = "the game gave up its start", false;
    if (!Run("wait 0.5")) return false;
  }
  const PlayerModel& model = settings_.model;
  if (model.Continuous()) {
    if (!Session(settings_.playSeconds)) return false;
  } else {
    while (!Done()) {
      if (!Session(model.sessionSeconds)) return false;
      if (Done()) break;
      // The next session starts at the next of the model's hours of the local day.
      const engine::DateTime now = harness_.Now();
      const double local = std::fmod(now.UnixSeconds() + now.OffsetSeconds(), kDay);
      double wait = kDay;
      for (double hour : model.sessionHours) {
        double gap = hour * 3600 - local;
        // After a session that ends at 08:05 with hours 8, 13 and 20, the gaps are 86100, 17700
        // and 42900 seconds, and 17700 wins. A start due within a second counts as the next day's.
        if (gap <= 1) gap += kDay;
        wait = std::min(wait, gap);
      }
      if (!Away(wait)) return false;
    }
  }
  Sample(State(), "end");
  return true;
}

}  // namespace app
