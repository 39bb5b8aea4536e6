#pragma once
// How a kind of player spends the day with the game: when the sessions start, how long
// they last, and which of the game's offers the player takes.
#include <optional>
#include <string>
#include <vector>

namespace app {

struct PlayerModel {
  std::string name;
  // 0: plays without a break from the start; else the length of each session.
  double sessionSeconds = 0;
  // The hours of the local day at which a session starts (after the first, which starts
  // the game at the run's start time).
  std::vector<double> sessionHours;
  bool watchesVideos = true;   // takes the offered doubles, the five-fold offer, the upgrades
  bool pressesSpeedUp = true;  // starts the speed-up (a video) whenever it is off
  // How long the player looks away when there is nothing to do.
  double idleWait = 0.5;

  bool Continuous() const { return sessionSeconds <= 0; }
  // "active", "casual" or "idle"; none for another name.
  static std::optional<PlayerModel> Named(const std::string& name);
};

}  // namespace app
