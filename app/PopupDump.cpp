/*
 * Builds the open list, the queue and the label texts in local JSON values and moves them into out
 * together, so the popups key is written even without a station, with two empty arrays and an
 * empty object.
 */
#include "app/PopupDump.h"

#include <vector>

#include "engine/ui/Label.h"
#include "game/ui/UIStation.h"

namespace app {

void DumpPopups(nlohmann::json& out) {
  nlohmann::json open = nlohmann::json::array(), queue = nlohmann::json::array();
  nlohmann::json labels = nlohmann::json::object();
  if (game::UIStation::HasInstance()) {
    const game::UIStation& station = *game::UIStation::Instance();
    std::vector<engine::Label*> found;
    for (const game::GUIBase* popup : station.OpenPopups()) {
      open.push_back(game::UIName(popup->ui));
      found.clear();
      popup->Object().GetComponentsInChildren(found);
      // A popup drawn over another wins a name both use.
      for (const engine::Label* label : found) labels[label->Object().Name()] = label->text;
    }
    // The line-up can be null on a station that exists; the queue then stays an empty array.
    if (station.uiLineUp)
      for (game::eUI ui : station.uiLineUp->Queued()) queue.push_back(game::UIName(ui));
  }
  out["popups"] = {{"open", std::move(open)}, {"queue", std::move(queue)}, {"labels", std::move(labels)}};
}

}  // namespace app
