#include "app/balance/PlayerModel.h"

namespace app {

std::optional<PlayerModel> PlayerModel::Named(const std::string& name) {
  PlayerModel m;
  m.name = name;
  if (name == "active") return m;
  if (name == "casual") {
    // Five minutes three times a day (morning, lunch, evening): the boxes and the offline
    // earnings of the hours between count as much as the play.
    m.sessionSeconds = 300;
    m.sessionHours = {8, 13, 20};
    m.pressesSpeedUp = false;
    return m;
  }
  if (name == "idle") {
    // A minute in the morning and one at night, to collect and tidy up; no videos.
    m.sessionSeconds = 60;
    m.sessionHours = {9, 21};
    m.watchesVideos = false;
    m.pressesSpeedUp = false;
    return m;
  }
  return std::nullopt;
}

}  // namespace app
