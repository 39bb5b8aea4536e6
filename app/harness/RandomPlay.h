#pragma once
// A random player for long runs of the game. It buys, merges, swaps, sends birds running,
// sells, opens boxes, taps runners and empty grass, presses buttons, waits, puts the phone
// aside, restarts and crashes, drawn from a seeded source and sent through the harness as
// scenario lines: it injects only what a player or the phone would. At every checkpoint
// (an hour of game time in the day-long run) it reads the state dump back, checks the
// board's invariants and notes the process's resident memory.
#include <cstdint>
#include <functional>
#include <optional>
#include <random>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "app/harness/Harness.h"

namespace app {

struct RandomPlayCheckpoint {
  int index = 0;
  double seconds = 0;  // frames of 1/60 s played since the start
  std::string money;
  int level = 0;
  int birds = 0;
  int runners = 0;
  std::optional<std::string> broken;  // the first invariant that did not hold
  size_t residentBytes = 0;
};

class RandomPlay {
 public:
  struct Settings {
    double seconds = 600;
    double checkpointSeconds = 60;
    uint64_t seed = 1;
  };

  RandomPlay(Harness& harness, Settings settings);

  // Plays for the time set (the harness has begun), calling onCheckpoint at each
  // checkpoint; stops at the first broken invariant or a command the harness refused.
  // False when it stopped early.
  bool Play(const std::function<void(const RandomPlayCheckpoint&)>& onCheckpoint);

  long Actions() const { return actions_; }
  // Presses of a button that was not there (a tap on nothing, for the player).
  long Missed() const { return missed_; }
  int Restarts() const { return restarts_; }
  int Crashes() const { return crashes_; }
  const std::string& Stopped() const { return stopped_; }

  // The first invariant the dump breaks: the board check's own line, a place holding a bird
  // and a box, runners that do not match the run count or exceed the track's capacity,
  // negative money. None while all hold.
  static std::optional<std::string> BrokenInDump(const nlohmann::json& dump);
  // The resident memory of this process in bytes (0 where it cannot be read).
  static size_t ResidentBytes();

 private:
  struct Choice;
  static const std::vector<Choice>& Choices();

  static bool Started();
  bool Act();
  std::string Choose(const nlohmann::json& play);
  bool Run(const std::string& lines);
  RandomPlayCheckpoint Check(int index);

  // Draws.
  int Below(int n);
  double Between(double lo, double hi);
  std::optional<int> AnyPlace(const nlohmann::json& play, bool (*fits)(const nlohmann::json& place));
  std::optional<std::pair<int, int>> MergePair(const nlohmann::json& play);

  // The choices: each makes the scenario lines of one action, or nothing when it does not
  // apply to the board as it is.
  std::string Buy(const nlohmann::json&);
  std::string Merge(const nlohmann::json& play);
  std::string MoveAny(const nlohmann::json& play);
  std::string SendRunning(const nlohmann::json& play);
  std::string Sell(const nlohmann::json& play);
  std::string TapPlace(const nlohmann::json& play);
  std::string OpenBox(const nlohmann::json& play);
  std::string TapRunner(const nlohmann::json& play);
  std::string TapGrass(const nlohmann::json&);
  std::string DragGrass(const nlohmann::json&);
  std::string PressAnother(const nlohmann::json&);
  std::string Back(const nlohmann::json&);
  std::string Wait(const nlohmann::json&);
  std::string Watch(const nlohmann::json&);
  std::string PutAside(const nlohmann::json&);
  std::string Blur(const nlohmann::json&);
  std::string Restart(const nlohmann::json&);
  std::string Crash(const nlohmann::json&);

  Harness& harness_;
  Settings settings_;
  std::mt19937_64 random_;
  long nextCheckpointFrame_ = 0;
  long actions_ = 0;
  long missed_ = 0;
  int restarts_ = 0;
  int crashes_ = 0;
  std::string stopped_;
};

}  // namespace app
