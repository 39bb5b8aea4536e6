#pragma once
// One measured run of a player model through the headless harness: the policy plays its
// sessions (the phone put aside between them, the wall clock moved on), and the run
// writes what it saw as JSON lines: each new bird level and player level with the play
// time and the calendar time it came at, and a sample of the money, the income rate and
// the income by source every so often.
#include <cstdint>
#include <ostream>
#include <string>

#include <nlohmann/json.hpp>

#include "app/balance/PlayerModel.h"
#include "app/balance/PolicyPlayer.h"
#include "app/harness/Harness.h"

namespace app {

class BalanceRun {
 public:
  struct Settings {
    PlayerModel model;
    double playSeconds = 1800;   // ends after this much play time ...
    double calendarSeconds = 0;  // ... or this much calendar time (0: no limit)
    double sampleSeconds = 60;   // a sample every this much play time
    int stopAtBird = 40;         // ... or once this bird is reached
  };

  BalanceRun(Harness& harness, Settings settings, std::ostream& out);

  // Plays until a limit; false (with the reason in Stopped) when the harness refused a
  // command or the game gave up.
  bool Play();
  const std::string& Stopped() const { return stopped_; }
  long Actions() const { return actions_; }
  long Missed() const { return missed_; }

  // The state the policy reads: the dump's play fields and its popups.
  static nlohmann::json State();

 private:
  bool Session(double seconds);
  bool Away(double seconds);
  bool Run(const std::string& lines);
  void Observe(const nlohmann::json& state);
  void Sample(const nlohmann::json& state, const char* why);
  double PlayTime() const;
  double CalendarTime() const;
  bool Done() const;
  void Write(nlohmann::json line);

  Harness& harness_;
  Settings settings_;
  std::ostream& out_;
  PolicyPlayer player_;
  double startUnix_ = 0;
  double nextSample_ = 0;
  int bird_ = 0;
  int level_ = 0;
  long actions_ = 0;
  long missed_ = 0;
  std::string stopped_;
};

}  // namespace app
