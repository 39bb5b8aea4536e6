/*
 * Gathers what identifies one stage of a save; the close time is copied before the lookup, so it
 * shows even when the stage has no record.
 */
#include "game/save/SaveSummary.h"

namespace game {

SaveSummary SaveSummary::Of(const PlayerData& data, int stage) {
  SaveSummary s;
  s.savedAt = data.CloseAppTime;
  const auto it = data.SceneDatas.find(stage);
  if (it == data.SceneDatas.end()) return s;
  const SceneData& scene = it->second;
  s.level = scene.Level;
  s.money = scene.Money;
  s.maxBird = scene.MaxBird;
  for (const auto& [id, place] : scene.PlaceState)
    if (!place.IsEmpty()) ++s.birds;
  return s;
}

}  // namespace game
