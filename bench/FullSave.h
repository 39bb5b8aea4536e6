#pragma once
// The save the save benchmarks write and read: a full board.
#include <string>

#include "game/save/PlayerData.h"

namespace bench {

// A full board: 15 places, 10 of them running, 40 owned birds, 40 buy states.
inline game::PlayerData FullSave() {
  const engine::DateTime now = *engine::DateTime::ParseIso8601("2026-12-23T09:00:00.1234567+09:00");
  game::PlayerData d(now);
  game::SceneData s(now);
  s.Money = "98765432109876543210987654321";
  for (int level = 1; level <= 40; ++level) {
    const std::string id = "Bird1_" + std::to_string(level);
    s.BirdHave.push_back(id);
    s.BirdBuyStates.emplace_back(id, game::BirdBuyState{level, level % 3 == 0});
  }
  s.MaxBird = "Bird1_40";
  for (int place = 0; place < 15; ++place) {
    game::PlaceSaveState p;
    p.BirdID = "Bird1_" + std::to_string(20 + place);
    p.IsRun = place < 10;
    p.BirdFlySaveState = {{4.4f - 0.13f * place, 1.25f * place}, {0, 0, 180}, game::eBirdFlyState::UpperCircle};
    s.PlaceState[place] = p;
  }
  d.SceneDatas.emplace(1, s);
  return d;
}

}  // namespace bench
