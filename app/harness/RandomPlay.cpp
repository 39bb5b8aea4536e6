/*
 * Plays the game from a seeded random stream by writing scenario text and handing it to the
 * harness. Each turn dumps the play state, draws a weighted choice, lets its maker turn the state
 * into lines, then parses and executes them. Around those turns the main loop mixes in restarts,
 * crashes and checkpoints, timed by the harness's frame count and not by the number of actions.
 * All draws come from one generator, so adding, dropping or reordering a draw changes everything
 * that follows it for the same seed.
 */
#include "app/harness/RandomPlay.h"

#include <unistd.h>

#include <cmath>
#include <cstdio>
#include <iostream>

#include "app/GameDump.h"
#include "app/harness/Scenario.h"
#include "app/harness/StatePath.h"
#include "engine/storage/Files.h"
#include "game/scene/GameSystem.h"

namespace app {

// A weight counts against the sum of the table, not against 100. A maker returns an empty string
// when its action does not fit the board.
struct RandomPlay::Choice {
  int weight;
  std::string (RandomPlay::*make)(const nlohmann::json& play);
};

// Weights of a player who mostly buys, merges and sends birds running, and now and then
// does everything else a finger can.
const std::vector<RandomPlay::Choice>& RandomPlay::Choices() {
  // The weights add up to 109, so Buy with 20 is drawn in about 18% of turns. Restart and Crash
  // are not listed because Play draws them separately, after each action.
  static const std::vector<Choice> choices = {
      {20, &RandomPlay::Buy},         {18, &RandomPlay::Merge},       {8, &RandomPlay::MoveAny},
      {10, &RandomPlay::SendRunning}, {3, &RandomPlay::Sell},         {5, &RandomPlay::TapPlace},
      {8, &RandomPlay::OpenBox},      {5, &RandomPlay::TapRunner},    {3, &RandomPlay::TapGrass},
      {3, &RandomPlay::DragGrass},    {2, &RandomPlay::PressAnother}, {1, &RandomPlay::Back},
      {20, &RandomPlay::Wait},        {1, &RandomPlay::Watch},        {1, &RandomPlay::PutAside},
      {1, &RandomPlay::Blur},
  };
  return choices;
}

RandomPlay::RandomPlay(Harness& harness, Settings settings)
    : harness_(harness), settings_(settings), random_(settings.seed) {}

// Gives 0 to n - 1. With n of 1 or less it answers 0 without using up a draw, so the caller must
// rule out an empty list before using the result as an index.
int RandomPlay::Below(int n) { return n <= 1 ? 0 : int(random_() % uint64_t(n)); }

// The top 53 bits of the draw divided by 2^53 give a fraction from 0 up to but not including 1,
// which a double holds exactly.
double RandomPlay::Between(double lo, double hi) {
  return lo + (hi - lo) * double(random_() >> 11) / double(uint64_t(1) << 53);
}

// With the default settings, 600 s and 60 s become 36000 frames and 3600 frames per checkpoint,
// hence 10 checkpoints. The minimum of one frame per checkpoint keeps the division below from
// dividing by zero.
bool RandomPlay::Play(const std::function<void(const RandomPlayCheckpoint&)>& onCheckpoint) {
  const long frames = std::lround(settings_.seconds * 60);
  const long perCheckpoint = std::max(1L, std::lround(settings_.checkpointSeconds * 60));
  // Whole periods only: 90 s of play with a checkpoint every 60 s gives one checkpoint, and the
  // last 30 s end without one.
  const int checkpoints = int(frames / perCheckpoint);
  int next = 1;
  nextCheckpointFrame_ = perCheckpoint;
  // The second condition keeps the play going after its time is up while a checkpoint is still
  // owed, as when the last one falls during a restart.
  while (harness_.FramesRun() < frames || next <= checkpoints) {
    if (!Act()) return false;
    // Now and then the player closes the game or the phone kills it: a restart in about 300
    // actions (ten minutes of play), a crash in about 600.
    if (Below(300) == 0 && !Run(Restart({}))) return false;
    if (Below(600) == 0 && !Run(Crash({}))) return false;
    // A checkpoint looks at a game in play: one that falls while a restart is loading waits
    // for the start (the loading's pictures and files are not the game's steady memory).
    if (next <= checkpoints && harness_.FramesRun() >= nextCheckpointFrame_ && Started()) {
      // The callback runs before the broken test, so the caller also receives the checkpoint that
      // ends the play. The next due frame is computed from the index, not from the current frame:
      // if checkpoint 1 is taken late at frame 3700, checkpoint 2 is still due at 7200.
      const RandomPlayCheckpoint c = Check(next);
      onCheckpoint(c);
      if (c.broken) return stopped_ = *c.broken, false;
      nextCheckpointFrame_ = long(++next) * perCheckpoint;
    }
  }
  return true;
}

// False both when there is no game system and when it has not finished starting.
bool RandomPlay::Started() {
  const auto* system = game::GameSystem::HasInstance() ? game::GameSystem::Instance() : nullptr;
  return system && system->IsStarted();
}

// While the game loads, half a second passes and no action is counted. Otherwise the state is
// dumped afresh for each action, since the previous one may have changed which places hold birds
// or boxes.
bool RandomPlay::Act() {
  if (!Started()) return Run("wait 0.5");
  nlohmann::json play = nlohmann::json::object();
  DumpPlay(play);
  ++actions_;
  return Run(Choose(play));
}

// Subtracts weights from the draw until it goes below zero. A draw of 25 leaves 5 after Buy (20),
// then -13 after Merge (18), so Merge is taken; draws 0 to 19 mean Buy and 20 to 37 mean Merge. A
// choice that does not fit becomes a wait, which keeps game time moving.
std::string RandomPlay::Choose(const nlohmann::json& play) {
  int total = 0;
  for (const Choice& c : Choices()) total += c.weight;
  int draw = Below(total);
  for (const Choice& c : Choices()) {
    if ((draw -= c.weight) >= 0) continue;
    std::string lines = (this->*c.make)(play);
    return lines.empty() ? Wait(play) : lines;
  }
  return Wait(play);
}

// Each line goes through the scenario parser and the harness, as a script's would.
bool RandomPlay::Run(const std::string& lines) {
  // The whole text is parsed first, so a bad line in a group of several stops the play before any
  // of them has run.
  const ScenarioParse parse = ParseScenario(lines);
  if (!parse.error.empty()) return stopped_ = "the player made a bad line: " + parse.error + ": " + lines, false;
  for (const ScenarioCommand& c : parse.commands) {
    const Harness::Outcome o = harness_.Execute(c);
    // A failed command is only counted and the remaining lines still run; an error, an end or a
    // game that gave up stops the play.
    if (o == Harness::Outcome::Failed) ++missed_;
    if (o == Harness::Outcome::Error || o == Harness::Outcome::End || harness_.GameGaveUp())
      return stopped_ = "the harness refused '" + c.name + " " + c.rest + "'", false;
  }
  return true;
}

RandomPlayCheckpoint RandomPlay::Check(int index) {
  RandomPlayCheckpoint c;
  c.index = index;
  // Memory is read before the dump is built, so the dump's own JSON does not weigh on the figure.
  c.residentBytes = ResidentBytes();
  c.seconds = double(harness_.FramesRun()) / 60.0;
  const nlohmann::json dump = harness_.Dump();
  c.money = dump.value("money", std::string());
  c.level = dump.value("level", 0);
  for (const auto& place : dump.value("places", nlohmann::json::array())) c.birds += !place["bird"].is_null();
  c.runners = int(dump.value("runners", nlohmann::json::array()).size());
  c.broken = BrokenInDump(dump);
  std::string error;
  // The dump is written even when an invariant is broken, which leaves the faulty state on disk to
  // look at. A failed write is reported on stderr and does not stop the play.
  const std::filesystem::path file = harness_.DataFolder() / ("random-play-" + std::to_string(index) + ".json");
  if (!engine::WriteFileAtomic(file, DumpText(dump) + "\n", error)) std::cerr << error << "\n";
  return c;
}

// Tests run in a fixed order and the first hit is returned. Keys missing from the dump skip their
// test or count as empty, so a dump without a board passes.
std::optional<std::string> RandomPlay::BrokenInDump(const nlohmann::json& d) {
  if (d.contains("boardBroken") && !d["boardBroken"].is_null()) return d["boardBroken"].get<std::string>();
  const nlohmann::json places = d.value("places", nlohmann::json::array());
  for (size_t i = 0; i < places.size(); ++i)
    if (!places[i].value("bird", nlohmann::json()).is_null() && !places[i].value("box", nlohmann::json()).is_null())
      return "place " + std::to_string(i) + " holds a bird and a box";
  const size_t runners = d.value("runners", nlohmann::json::array()).size();
  const int now = d.value("nowRunPlaceCount", 0), can = d.value("canRunPlaceCount", 0);
  if (d.contains("runners") && int(runners) != now)
    return std::to_string(runners) + " runners on the track, but the run count is " + std::to_string(now);
  if (now > can) return std::to_string(now) + " runners on a track for " + std::to_string(can);
  if (d.contains("money")) {
    // Money is decimal text and is compared as such, without going through a double. Text that
    // yields no comparison is reported just like a negative amount.
    const auto sign = CompareDecimals(d["money"].get<std::string>(), "0");
    if (!sign || *sign < 0) return "money is " + d["money"].get<std::string>();
  }
  return std::nullopt;
}

// The second field of statm is the resident size in pages; the first is read only to get past it.
// For example, 2500 pages of 4096 bytes give 10240000.
size_t RandomPlay::ResidentBytes() {
  FILE* f = std::fopen("/proc/self/statm", "r");
  if (!f) return 0;
  unsigned long size = 0, resident = 0;
  const bool read = std::fscanf(f, "%lu %lu", &size, &resident) == 2;
  std::fclose(f);
  return read ? size_t(resident) * size_t(sysconf(_SC_PAGESIZE)) : 0;
}

// --- The choices --------------------------------------------------------------------------

namespace {

// These tests index a const object, so the keys they read must exist in each place, with null
// standing for no bird or no box.
bool HasBird(const nlohmann::json& place) { return !place["bird"].is_null(); }
// The running flag is read only once a bird is known to be there.
bool StandingBird(const nlohmann::json& place) { return HasBird(place) && !place["running"].get<bool>(); }
bool HasBox(const nlohmann::json& place) { return !place["box"].is_null(); }
bool Anything(const nlohmann::json&) { return true; }

// All values travel as doubles, so a format may use only floating conversions; whole numbers are
// written with %.0f. Unused trailing arguments are ignored.
std::string Line(const char* format, double a = 0, double b = 0, double c = 0, double d = 0, double e = 0) {
  char text[160];
  std::snprintf(text, sizeof text, format, a, b, c, d, e);
  return text;
}

}  // namespace

// Collects the fitting places first and then draws once, so each is equally likely.
std::optional<int> RandomPlay::AnyPlace(const nlohmann::json& play, bool (*fits)(const nlohmann::json& place)) {
  std::vector<int> fitting;
  const nlohmann::json& places = play.contains("places") ? play["places"] : nlohmann::json::array();
  for (size_t i = 0; i < places.size(); ++i)
    if (fits(places[i])) fitting.push_back(int(i));
  if (fitting.empty()) return std::nullopt;
  return fitting[size_t(Below(int(fitting.size())))];
}

// Pairs are ordered, since either bird may be dragged onto the other: three equal birds give six
// pairs. Running birds are included.
std::optional<std::pair<int, int>> RandomPlay::MergePair(const nlohmann::json& play) {
  std::vector<std::pair<int, int>> pairs;
  const nlohmann::json& places = play.contains("places") ? play["places"] : nlohmann::json::array();
  for (size_t i = 0; i < places.size(); ++i)
    for (size_t j = 0; j < places.size(); ++j)
      if (i != j && HasBird(places[i]) && HasBird(places[j]) && places[i]["bird"] == places[j]["bird"])
        pairs.emplace_back(int(i), int(j));
  if (pairs.empty()) return std::nullopt;
  return pairs[size_t(Below(int(pairs.size())))];
}

std::string RandomPlay::Buy(const nlohmann::json&) { return "press ButtonBuyLvMin"; }

std::string RandomPlay::Merge(const nlohmann::json& play) {
  const auto pair = MergePair(play);
  return pair ? Line("drag_place %.0f %.0f", pair->first, pair->second) : std::string();
}

std::string RandomPlay::MoveAny(const nlohmann::json& play) {
  // The two draws are independent, so a drag may start on an empty place or end where it began.
  const auto from = AnyPlace(play, Anything), to = AnyPlace(play, Anything);
  return from && to ? Line("drag_place %.0f %.0f", *from, *to) : std::string();
}

std::string RandomPlay::SendRunning(const nlohmann::json& play) {
  const auto from = AnyPlace(play, StandingBird);
  return from ? Line("drag_place_track %.0f", *from) : std::string();
}

std::string RandomPlay::Sell(const nlohmann::json& play) {
  // Unlike SendRunning, this may also pick a bird that is out running.
  const auto from = AnyPlace(play, HasBird);
  return from ? Line("drag_place_sell %.0f", *from) : std::string();
}

std::string RandomPlay::TapPlace(const nlohmann::json& play) {
  const auto at = AnyPlace(play, Anything);
  return at ? Line("tap_place %.0f", *at) : std::string();
}

std::string RandomPlay::OpenBox(const nlohmann::json& play) {
  const auto at = AnyPlace(play, HasBox);
  return at ? Line("tap_box %.0f", *at) : std::string();
}

std::string RandomPlay::TapRunner(const nlohmann::json& play) {
  const int runners = play.contains("runners") ? int(play["runners"].size()) : 0;
  return runners > 0 ? Line("tap_runner %.0f", Below(runners)) : std::string();
}

// The screen shows about 5.4 units either side and 9.6 up and down; a little beyond its
// edges is where a finger slips off.
std::string RandomPlay::TapGrass(const nlohmann::json&) {
  return Line("tap %.3f %.3f", Between(-6, 6), Between(-10, 10));
}

std::string RandomPlay::DragGrass(const nlohmann::json&) {
  return Line("drag %.3f %.3f %.3f %.3f %.2f", Between(-6, 6), Between(-10, 10), Between(-6, 6), Between(-10, 10),
              Between(0.05, 1.5));
}

std::string RandomPlay::PressAnother(const nlohmann::json&) {
  static const char* const kButtons[] = {"ButtonShop", "ButtonSpeedUp", "ButtonAlbum", "ButtonOption", "ButtonX"};
  return std::string("press ") + kButtons[Below(int(std::size(kButtons)))];
}

std::string RandomPlay::Back(const nlohmann::json&) { return "back"; }
std::string RandomPlay::Wait(const nlohmann::json&) { return Line("wait %.2f", Between(0.1, 5)); }
// Watching the runners earn for a while; never past the next checkpoint, which would then
// see nothing new.
std::string RandomPlay::Watch(const nlohmann::json&) {
  // With 45 s left and a draw of 80 the wait is 45 s. An overdue checkpoint makes the remainder
  // negative; it is raised to 0.1 because the parser refuses a negative duration.
  const double toCheckpoint = double(nextCheckpointFrame_ - harness_.FramesRun()) / 60.0;
  return Line("wait %.1f", std::min(Between(10, 120), std::max(0.1, toCheckpoint)));
}

// The phone put aside: the game goes to the background, the wall clock moves on (up to a
// day), and it comes back.
std::string RandomPlay::PutAside(const nlohmann::json&) { return Line("pause\nclock %.0f\nresume", Between(1, 86400)); }

std::string RandomPlay::Blur(const nlohmann::json&) { return Line("blur\nwait %.2f\nfocus", Between(0.1, 3)); }
// Counted when the line is made, before the harness executes it; Crash does the same.
std::string RandomPlay::Restart(const nlohmann::json&) { return ++restarts_, "restart"; }
std::string RandomPlay::Crash(const nlohmann::json&) { return ++crashes_, "crash"; }

}  // namespace app
