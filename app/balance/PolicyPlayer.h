#pragma once
// A player as a policy: it reads the state dump (the play fields and the popups) and
// answers with the scenario lines of its next action, the commands a finger could give.
// It follows the guided tutorial, closes or takes what pops up, opens boxes, taps the bonus
// object, merges every pair, keeps the track full with its best birds, buys whenever the
// buy button is affordable and sells the lowest bird when the board is stuck.
#include <optional>
#include <string>
#include <utility>

#include <nlohmann/json.hpp>

#include "app/balance/PlayerModel.h"

namespace app {

class PolicyPlayer {
 public:
  explicit PolicyPlayer(PlayerModel model) : model_(std::move(model)) {}

  // The next action; time is the game's play time in seconds (it stands still in the
  // background).
  std::string Next(const nlohmann::json& state, double time);
  // A level as a number from a bird's ID ("Bird1_7" is 7); 0 for none.
  static int BirdLevel(const nlohmann::json& id);

 private:
  std::string Popup(const nlohmann::json& state, const std::string& top, double time);
  std::string Tutorial(const nlohmann::json& state, const std::string& tip);
  std::string Play(const nlohmann::json& state, double time);
  std::string Wait() const;

  static std::optional<std::pair<int, int>> MergePair(const nlohmann::json& places);
  static std::optional<int> HighestIdle(const nlohmann::json& places);
  static bool Movable(const nlohmann::json& place);

  PlayerModel model_;
  // The popup on top and when it came, so that a video is asked for once per showing and
  // a popup that stays too long is closed.
  std::string popup_;
  double popupSince_ = 0;
  int popupActions_ = 0;
  double lastSell_ = -1e9;
};

}  // namespace app
